/*
 * Answers press queries from the touch list on a phone and from the mouse elsewhere, while the
 * position prefers a touch on either.
 */
#include "world/touch/InputFinger.h"

#include "platform/Input.h"
#include "platform/Platform.h"

namespace tess::InputFinger {
namespace {

const Touch* touchAt(int index) {
    // A negative or too large index gives null, which isIn turns into false and GetTouchPos into
    // the mouse position.
    return index >= 0 && index < input().touchCount() ? &input().touches()[index] : nullptr;
}

bool isIn(TouchPhase phase, int index) {
    const Touch* touch = touchAt(index);
    return touch != nullptr && touch->phase == phase;
}

} // namespace

bool GetTouchDown(int index) {
    return platform().isPhone() ? isIn(TouchPhase::Began, index) : input().mouseDown();
}

bool GetTouchUp(int index) {
    return platform().isPhone() ? isIn(TouchPhase::Ended, index) : input().mouseUp();
}

bool GetTouchMove(int index) {
    return platform().isPhone() ? isIn(TouchPhase::Moved, index) : input().mouseHeld();
}

bool GetTouchStay(int index) {
    // The second test matters on a phone, where a finger at rest is not in the Moved phase.
    return GetTouchMove(index) || isIn(TouchPhase::Stationary, index);
}

Vec2 GetTouchPos(int index) {
    const Touch* touch = touchAt(index);
    return touch ? touch->position : input().mousePosition();
}

} // namespace tess::InputFinger
