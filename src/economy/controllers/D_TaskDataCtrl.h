#pragma once

#include "economy/save/records/UserTaskInfo.h"
#include "framework/Singleton.h"

namespace tess {

/// The tasks, which count what the player does and pay liveness points.
class D_TaskDataCtrl : public Singleton<D_TaskDataCtrl> {
public:
    void Init();

    const SharedList<UserTaskInfo>& CurDailyTaskInfoLst() const { return curDailyTaskInfoLst; }

    /// Counts toward every task of a kind, also past its target.
    void AddTaskProgress(int num, TaskType taskType);
    /// Pays a task's points; false if they were paid. Whether it is finished is the caller's to check.
    bool RewardTask(UserTaskInfo& info);
    void ClearDailyTaskInfo();

    /// Whether a finished task waits to be claimed.
    bool activeDianEvent() const;

private:
    SharedList<UserTaskInfo> curDailyTaskInfoLst;
};

} // namespace tess
