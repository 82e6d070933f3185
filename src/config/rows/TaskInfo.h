#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

enum class TaskType {
    Null = 0,
    Ornament = 1,
    CreateFish = 2,
    FeedingFish = 3,
    ReleaseSkill = 4,
    ClickEarning = 5,
    Photograph = 6,
    Ads = 7,
};

/// A task that earns liveness points.
struct TaskInfo {
    int id = 0;
    std::string name;
    std::string des;
    int taskType = 0;                  ///< 1 marks a daily task.
    std::vector<int> taskConditionLst; ///< [TaskType, target count]
    int livnessNum = 0;
    std::string iconPath; ///< Below "Icon/Task/".
    int languageDesId = 0;

    Shared<TaskInfo> getCopyInfo() const;

    TESS_RECORD(TaskInfo, id, name, des, taskType, taskConditionLst, livnessNum, iconPath, languageDesId)
};

} // namespace tess
