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

    TESS_RECORD(UserTaskInfo, curTaskInfo, curTaskConditionNum, curMaxTaskConditionNum, TaskType, isTakeLivness)
};

} // namespace tess
