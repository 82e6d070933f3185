#pragma once

#include "config/rows/TaskInfo.h"
#include "framework/seams/DataPointMgr.h"

namespace tess {

/// For one kind of task: the way from the task panel to where it is done, and what is reported of it.
struct TaskRoute {
    TaskType type;
    void (*leadThere)();
    DataPointMgr::Name goToEvent;
    DataPointMgr::Name finishEvent;

    /// Null for a kind that has none.
    static const TaskRoute* of(TaskType type);

    void go() const;
    void reportFinish() const;
};

} // namespace tess
