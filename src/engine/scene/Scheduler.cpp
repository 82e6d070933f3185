/*
 * Runs each task up to its first wait when it starts, and again when a wait is over. Ending a task
 * marks it and frees its coroutine, but the entry stays in the list until the next resumeDue, so a
 * loop's indexes and pointers survive a cancellation from inside a routine.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace tess {
namespace {

std::string_view nameOf(Handle<Component> owner) {
    return owner ? owner->type().name() : "a routine";
}

} // namespace

TaskId Scheduler::start(Component& owner, Kind kind, Routine routine) {
    Task& task = *tasks_.emplace_back(std::make_unique<Task>(Task{TaskId{++lastId_}, owner, kind, std::move(routine)}));
    resume(task);
    return task.id;
}

bool Scheduler::isPending(TaskId id) const {
    return findPending(id) != nullptr;
}

void Scheduler::cancel(TaskId id) {
    if (Task* task = findPending(id))
        end(*task);
}

void Scheduler::cancelAll(const Component& owner, Kind kind) {
    // By index, here and below: whatever a routine runs may start others.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (tasks_[i]->owner.id() == owner.objectId() && tasks_[i]->kind == kind)
            end(*tasks_[i]);
}

void Scheduler::resumeDue() {
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    // Routines started during this pass have already run to their first wait, so the fixed count
    // leaves them for the next one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.ended)
            continue;
        // The condition of an until runs inside isOver, outside the guard in resume, so its
        // exceptions are caught here.
        try {
            if (task.wait->isOver() && !task.ended)
                resume(task);
        } catch (...) {
            reportException(nameOf(task.owner));
            end(task);
        }
    }
}

void Scheduler::resumeAtEndOfFrame() {
    atEndOfFrame_.clear();
    // Gathered before any is resumed, so a routine that asks for endOfFrame again waits for the
    // next pass.
    for (const auto& task : tasks_)
        if (!task->ended && task->wait->kind == Wait::Kind::EndOfFrame)
            atEndOfFrame_.push_back(task.get());
    for (Task* task : atEndOfFrame_)
        if (!task->ended)
            resume(*task);
}

void Scheduler::resume(Task& task) {
    task.wait = nullptr;
    task.running = true;
    guarded(nameOf(task.owner), [&task] { task.wait = task.routine.resume(); });
    task.running = false;
    if (task.ended || !task.wait)
        end(task);
}

void Scheduler::end(Task& task) {
    task.ended = true;
    // A coroutine must not be destroyed while it runs; resume calls end again once it has
    // suspended.
    if (!task.running)
        task.routine = {};
}

Scheduler::Task* Scheduler::findPending(TaskId id) const {
    // Ids count up from 1 and erasing keeps the order, so the list is sorted and the default id 0
    // finds nothing.
    const auto found = std::ranges::lower_bound(tasks_, id, {}, [](const auto& task) { return task->id; });
    return found != tasks_.end() && (*found)->id == id && !(*found)->ended ? found->get() : nullptr;
}

} // namespace tess
