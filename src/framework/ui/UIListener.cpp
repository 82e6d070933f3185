/*
 * Passes pointer events on to the callbacks that are set, and runs a routine that repeats one
 * during a press. A press starts the routine, and release, exit or another press cancels it.
 */
#include "framework/ui/UIListener.h"

namespace tess {
namespace {

/// Runs a copy, since a callback may replace itself.
void run(const UIListener::Callback& callback, const PointerEvent& event) {
    if (const UIListener::Callback copy = callback)
        copy(event);
}

} // namespace

TESS_COMPONENT(UIListener);

void UIListener::RegisterContinueEvent(Callback cb, float interval, float delay) {
    onClickContinue = std::move(cb);
    minContinueTimer = interval;
    delayTimeDuration = delay;
}

void UIListener::onPointerDown(PointerEvent& event) {
    run(onClickDown, event);
    event.clickCount = 1;
    cacheContinuePE_Data = event;
    cancel(repeating);
    if (onClickContinue)
        repeating = startRoutine(repeatWhileHeld());
}

void UIListener::onPointerUp(PointerEvent& event) {
    cancel(repeating);
    run(onClickUp, event);
    event.clickCount = 1;
}

void UIListener::onPointerClick(PointerEvent& event) {
    run(onClick, event);
}

void UIListener::onPointerExit(PointerEvent& event) {
    cancel(repeating);
    run(onClickExit, event);
}

void UIListener::onDrag(PointerEvent& event) {
    // Keeps the stored event current, so a repeat during a drag gets the latest one.
    cacheContinuePE_Data = event;
    run(onClickDrag, event);
}

Routine UIListener::repeatWhileHeld() {
    co_await seconds(delayTimeDuration);
    // With a delay of 0.5 and an interval of 0.1, the first run comes at about 0.6 seconds.
    // Clearing the callback ends the loop.
    while (onClickContinue) {
        co_await seconds(minContinueTimer);
        run(onClickContinue, cacheContinuePE_Data);
    }
}

} // namespace tess
