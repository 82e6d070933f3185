/*
 * Sets up a task's progress, with the constructor and later resets sharing `ResetTask`, which
 * reads the type and the target afresh from the row.
 */
#include "economy/save/records/UserTaskInfo.h"

#include "economy/money/Numbers.h"

namespace tess {

UserTaskInfo::UserTaskInfo(Shared<TaskInfo> info) : curTaskInfo(std::move(info)) {
    ResetTask();
}

void UserTaskInfo::ResetTask() {
    curTaskConditionNum = 0;
    TaskType = static_cast<tess::TaskType>(valueAt(curTaskInfo->taskConditionLst, 0));
    curMaxTaskConditionNum = valueAt(curTaskInfo->taskConditionLst, 1);
    isTakeLivness = false;
}

} // namespace tess
