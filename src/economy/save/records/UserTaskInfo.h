#pragma once

#include "config/Record.h"
#include "config/rows/TaskInfo.h"

namespace tess {

/// The player's progress with a task.
struct UserTaskInfo {
    Shared<TaskInfo> curTaskInfo;
    int curTaskConditionNum = 0;
    int curMaxTaskConditionNum = 0;
    tess::TaskType TaskType = tess::TaskType::Null;
    bool isTakeLivness = false;

    UserTaskInfo() = default;
    explicit UserTaskInfo(Shared<TaskInfo> info);

    /// Back to no progress and unclaimed.
    void ResetTask();
    bool isClaimable() const { return !isTakeLivness && curTaskConditionNum >= curMaxTaskConditionNum; }

    TESS_RECORD(UserTaskInfo, curTaskInfo, curTaskConditionNum, curMaxTaskConditionNum, TaskType, isTakeLivness)
};

} // namespace tess
