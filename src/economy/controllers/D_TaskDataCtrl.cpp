/*
 * Counts progress on the tasks held by AllDataMgr and pays their liveness points into its day and
 * week totals. The daily list is filtered from those tasks by Init, so ClearDailyTaskInfo resets
 * nothing before Init has run. Progress, payment and reset each announce the change after the data
 * is updated.
 */
#include "economy/controllers/D_TaskDataCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/money/Numbers.h"

namespace tess {
namespace {

constexpr int kDailyPeriod = 1;

const SharedList<UserTaskInfo>& tasks() {
    return AllDataMgr::getInst().curUserTaskInfoLst;
}

} // namespace

void D_TaskDataCtrl::Init() {
    curDailyTaskInfoLst = tasks();
    // The config row's taskType is the period, while the task's own TaskType is the kind that
    // AddTaskProgress matches.
    std::erase_if(curDailyTaskInfoLst, [](const auto& task) { return task->curTaskInfo->taskType != kDailyPeriod; });
}

void D_TaskDataCtrl::AddTaskProgress(int num, TaskType taskType) {
    for (const auto& task : tasks())
        if (task->TaskType == taskType)
            task->curTaskConditionNum = saturatedSum(task->curTaskConditionNum, num);
    announce(EventConst::onTaskChnageEvent);
}

bool D_TaskDataCtrl::RewardTask(UserTaskInfo& info) {
    if (info.isTakeLivness)
        return false;
    // This flag makes a second claim return false before either total moves.
    info.isTakeLivness = true;
    AllDataMgr& data = AllDataMgr::getInst();
    data.curDailyLivness = saturatedSum(data.curDailyLivness, info.curTaskInfo->livnessNum);
    data.curWeekLivness = saturatedSum(data.curWeekLivness, info.curTaskInfo->livnessNum);
    announce(EventConst::onTaskChnageEvent);
    return true;
}

void D_TaskDataCtrl::ClearDailyTaskInfo() {
    for (const auto& task : curDailyTaskInfoLst)
        task->ResetTask();
    announce(EventConst::onTaskChnageEvent);
}

bool D_TaskDataCtrl::activeDianEvent() const {
    return std::ranges::any_of(tasks(), &UserTaskInfo::isClaimable);
}

} // namespace tess
