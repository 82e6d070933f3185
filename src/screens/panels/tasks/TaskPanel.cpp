/*
 * Shows the day's tasks and the daily and weekly chests, with the points that open them. InitView
 * binds three row templates and fills them from the player's records; Refresh then updates the
 * points, the bar and each row in place, on opening and on every onTaskChnageEvent. The rows are
 * not rebuilt, so Refresh changes what they show but not how many there are.
 */
#include "screens/panels/tasks/TaskPanel.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Log.h"

namespace tess {
namespace {

constexpr int kFullDay = 100;
// The span, in the units of the chests' anchored positions, that stands for a full day.
constexpr float kDailyBarWidth = 1384;

// The cast comes before the division, which would otherwise cut 50 / 100 down to 0. The result is
// not clamped: 120 points give 1.2.
float shareOfDay(int points) {
    return static_cast<float>(points) / kFullDay;
}

} // namespace

TESS_COMPONENT(TaskPanel);

void TaskPanel::InitView(const ViewData& /*data*/) {
    const Node& content = child("bg/TaskContant");
    curDailyRewardItemLst.bind(content.child("Daily/Liveness/DailyGoalGroup/DailyGoalItem"));
    curWeekRewardItemLst.bind(content.child("Week/LivenessGift/Scroll View/Viewport/Content/WeekGoalItem"));
    curDailyTaskItemLst.bind(content.child("Task/Scroll View/Viewport/Content/TaskItem"));
    bindButton("bg/Btn_Close", &TaskPanel::onCloseClick);

    const AllDataMgr& player = AllDataMgr::getInst();
    curDailyRewardItemLst.show(player.curDailyTaskRewardInfoLst, [](Task_RewardItem& chest, const auto& info) {
        chest.Init(info);
        // Puts the chest at its share of the bar: one that needs 50 points stands at 0.5 * 1384 =
        // 692.
        chest.node().require<RectTransform>().setAnchoredPosition(
            {shareOfDay(info->curFinishValue) * kDailyBarWidth, 0});
    });
    curWeekRewardItemLst.show(player.curWeekTaskRewardInfoLst, std::mem_fn(&Task_RewardItem::Init));
    curDailyTaskItemLst.show(D_TaskDataCtrl::getInst().CurDailyTaskInfoLst(), std::mem_fn(&Task_DailyTaskItem::Init));
    CheckInit();
}

void TaskPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    Refresh();
    playAtion(child("bg"));
}

void TaskPanel::CloseView(const ViewData& data) {
    PanelBase::CloseView(data);
    // Closed here and not in onCloseClick, so that the blur also goes when something other than
    // the button closes the panel.
    UIViewMgr::getInst().closeUIGaussianBlur();
}

void TaskPanel::Refresh() {
    const AllDataMgr& player = AllDataMgr::getInst();
    const Node& content = child("bg/TaskContant");
    content.child<Text>("Daily/Image/Txt_DailyLivness").setText(std::to_string(player.curDailyLivness));
    content.child<Text>("Week/Liveness/Txt_WeekLiveness").setText(std::to_string(player.curWeekLivness));
    // The same scale places the chests, so the bar's end reaches a chest just when the points
    // reach its curFinishValue.
    content.child<Image>("Daily/Liveness/bg/Img_Forward").setFillAmount(shareOfDay(player.curDailyLivness));
    log::info("{}    {}", player.curDailyLivness, kFullDay);

    for (const auto* chests : {&curDailyRewardItemLst, &curWeekRewardItemLst})
        for (const Handle<Task_RewardItem>& chest : *chests)
            chest->Refresh();
    for (const Handle<Task_DailyTaskItem>& task : curDailyTaskItemLst)
        task->Refresh();
}

void TaskPanel::onRegisterEvent() {
    listen(EventConst::onTaskChnageEvent, &TaskPanel::Refresh);
}

void TaskPanel::onCloseClick() {
    onCloseView();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Activity_Close);
}

} // namespace tess
