/*
 * Drives a component's callbacks from its enabled flag, its node's activity and whether it has
 * finished. setEnabled and finish both go through followNode, which compares the wanted state with
 * running_ and makes only the calls that are due. Routines and delayed calls run in the World's
 * scheduler under their owner and kind, so one kind can be cancelled without the other.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace tess {
namespace {

// The callback is taken by value, so the coroutine keeps it alive across the wait.
Routine delayedCall(float delay, std::function<void()> callback) {
    co_await seconds(delay);
    callback();
}

} // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    followNode();
}

TaskId Component::startRoutine(Routine routine) {
    if (finished_ || !node_->activeInHierarchy()) {
        log::warning("{} cannot start a routine on the inactive node {}", type_->name(), node_->path());
        return {};
    }
    hasTasks_ = true;
    return world().scheduler().start(*this, Scheduler::Kind::Routine, std::move(routine));
}

TaskId Component::callAfter(float delay, std::function<void()> callback) {
    if (finished_)
        return {};
    hasTasks_ = true;
    return world().scheduler().start(*this, Scheduler::Kind::DelayedCall, delayedCall(delay, std::move(callback)));
}

bool Component::isPending(TaskId task) {
    return world().scheduler().isPending(task);
}

void Component::cancel(TaskId task) {
    world().scheduler().cancel(task);
}

void Component::stopAllRoutines() {
    if (hasTasks_)
        world().scheduler().cancelAll(*this, Scheduler::Kind::Routine);
}

void Component::cancelDelayedCalls() {
    if (hasTasks_)
        world().scheduler().cancelAll(*this, Scheduler::Kind::DelayedCall);
}

void Component::removeFromNode() {
    world().doomedComponents_.emplace_back(this);
}

void Component::removeFromNodeNow() {
    if (finished_)
        return;
    finish();
    retire();
    world().graveyard_.push_back(node_->release(*this));
}

void Component::followNode() {
    if (!node_->activeInHierarchy())
        stopAllRoutines();
    if (node_->activeInHierarchy() && !awoken_ && !finished_) {
        awoken_ = true;
        guarded(type_->name(), [this] { awake(); });
    }

    const bool shouldRun = enabled_ && node_->activeInHierarchy() && !finished_;
    if (shouldRun == running_)
        return;
    // Set before the callback, so that a setEnabled(true) inside onEnable finds nothing to change
    // and does not call it again.
    running_ = shouldRun;
    if (running_)
        world().enlist(*this);
    guarded(type_->name(), [this] { running_ ? onEnable() : onDisable(); });
}

void Component::finish() {
    if (finished_)
        return;
    // Set first, so that followNode below can no longer wake the component and sends onDisable to
    // a running one, ahead of onDestroy.
    finished_ = true;
    stopAllRoutines();
    cancelDelayedCalls();
    followNode();
    if (awoken_)
        guarded(type_->name(), [this] { onDestroy(); });
}

} // namespace tess
