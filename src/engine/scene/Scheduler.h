#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace tess {

class Component;

/// Owns the started routines and delayed calls of a World, and runs them in the order they were started.
/// A routine that is stopped from inside itself goes on to its next wait and ends there.
class Scheduler {
public:
    /// A delayed call is a routine that outlasts the deactivation of its owner.
    enum class Kind { Routine, DelayedCall };

    TaskId start(Component& owner, Kind kind, Routine routine);
    bool isPending(TaskId id) const;
    void cancel(TaskId id);
    void cancelAll(const Component& owner, Kind kind);

    void resumeDue();
    void resumeAtEndOfFrame();

private:
    struct Task {
        TaskId id;
        Handle<Component> owner;
        Kind kind;
        Routine routine;
        const Wait* wait = nullptr;
        bool running = false;
        bool ended = false;
    };

    static void resume(Task& task);
    static void end(Task& task);
    Task* findPending(TaskId id) const;

    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<Task*> atEndOfFrame_;
    std::uint64_t lastId_ = 0;
};

} // namespace tess
