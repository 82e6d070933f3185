/*
 * Drives chains of coroutines that await each other. The outermost promise holds the handle to
 * resume and the current wait, so one resume() of the started routine continues the innermost one
 * directly. A routine that ends hands control back to its caller, which rethrows in await_resume
 * whatever exception was stored.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace tess {
namespace {

// Frame times are floats, so sixty frames of 1/60 s may add up to a hair under a second.
constexpr double kRounding = 1e-6;

} // namespace

const Wait* Routine::resume() {
    promise_type& promise = coroutine_.promise();
    (promise.resumePoint ? promise.resumePoint : coroutine_).resume();
    await_resume();
    return coroutine_.done() ? nullptr : promise.wait;
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
    coroutine_.promise().caller = caller;
    coroutine_.promise().outermost = caller.promise().outermost;
    return coroutine_;
}

void Routine::await_resume() const {
    if (const std::exception_ptr& exception = coroutine_.promise().exception)
        std::rethrow_exception(exception);
}

bool Wait::isOver() const {
    if (Time::frame() == beganInFrame)
        return false;
    switch (kind) {
    case Kind::GameTime: return Time::now() + kRounding >= dueTime;
    case Kind::RealTime: return Time::realSinceStart() + kRounding >= dueTime;
    case Kind::Condition: return condition();
    case Kind::EndOfFrame: break;
    }
    // An end-of-frame wait is never over here; Scheduler::resumeAtEndOfFrame picks it out by its
    // kind.
    return false;
}

void Wait::await_suspend(Routine::Coroutine waiting) const {
    Routine::promise_type& outermost = *waiting.promise().outermost;
    outermost.resumePoint = waiting;
    // A temporary Wait lives in the frame of the suspended coroutine, so this pointer holds only
    // until that coroutine goes on.
    outermost.wait = this;
}

Wait seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, Time::now() + gameSeconds, Time::frame()};
}

Wait realSeconds(float realSeconds) {
    return {Wait::Kind::RealTime, Time::realSinceStart() + realSeconds, Time::frame()};
}

Wait nextFrame() {
    // Already due, but isOver refuses the frame it began in, so it ends in the next one.
    return seconds(0);
}

Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, Time::frame(), std::move(condition)};
}

} // namespace tess
