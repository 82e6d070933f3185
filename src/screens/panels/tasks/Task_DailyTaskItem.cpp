/*
 * Fills one row of the task list from a shared task record and answers its single button. Init
 * stores the record and has to run first, because Refresh, updateLanguage and the press handler
 * all read through it. A press either follows the route for the task's kind or, once the task is
 * claimable, asks the task controller for the reward and then reports the finish.
 */
#include "screens/panels/tasks/Task_DailyTaskItem.h"

#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/SpriteMgr.h"
#include "screens/panels/tasks/TaskRoute.h"

#include <fmt/core.h>

namespace tess {
namespace {

constexpr int kGoText = 4310;
constexpr int kClaimText = 4311;
constexpr int kDoneText = 4314;

} // namespace

TESS_COMPONENT(Task_DailyTaskItem);

void Task_DailyTaskItem::Init(Shared<UserTaskInfo> info) {
    curUserTaskInfo = std::move(info);
    child<Image>("Img_Icon").setSprite("Icon/Task/" + curUserTaskInfo->curTaskInfo->iconPath);
    btn_GoTo = bindButton("Btn_Goto", &Task_DailyTaskItem::onGoToCLick);
    CheckInit();
}

void Task_DailyTaskItem::Refresh() {
    const UserTaskInfo& task = *curUserTaskInfo;
    const int target = task.curMaxTaskConditionNum;
    // Capped at the target, so 7 of 5 shows as "5/5" and the equality test for isDone still holds.
    const int progress = std::min(task.curTaskConditionNum, target);
    child<Text>("Img_Liveness/Text").setText(std::to_string(task.curTaskInfo->livnessNum));
    child<Text>("Progress/Txt_Condition").setText(fmt::format("{}/{}", progress, target));
    // A target of zero gives a full bar instead of a division by zero.
    child<Image>("Progress/ProgressForward")
        .setFillAmount(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1);

    const bool isDone = progress == target && task.isTakeLivness;
    const SpriteMgr& sprites = SpriteMgr::getInst();
    btn_GoTo->setInteractable(!isDone);
    btn_GoTo->image().setSprite(isDone ? sprites.sp_Task_ButtonGray : sprites.sp_Task_ButtonGreen);
    child<Text>("Btn_Goto/Text").setText(localised(isDone ? kDoneText : task.isClaimable() ? kClaimText : kGoText));
    child("Btn_Goto/dian").setActive(task.isClaimable());
    child("Mask").setActive(isDone);
}

void Task_DailyTaskItem::updateLanguage() {
    child<Text>("Txt_Des").setText(localised(curUserTaskInfo->curTaskInfo->languageDesId));
    // The button's label is localised too, and Refresh is what sets it.
    Refresh();
}

void Task_DailyTaskItem::onGoToCLick() {
    const TaskRoute* route = TaskRoute::of(curUserTaskInfo->TaskType);
    if (!curUserTaskInfo->isClaimable()) {
        if (route)
            route->go();
    } else if (D_TaskDataCtrl::getInst().RewardTask(*curUserTaskInfo) && route) {
        route->reportFinish();
    }
}

} // namespace tess
