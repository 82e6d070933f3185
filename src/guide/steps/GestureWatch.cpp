/*
 * Polls the input and answers true in the frame in which the wanted gesture is completed. isDone
 * chooses between the mouse, a single finger and two fingers. What has to be remembered between
 * landing and lifting is kept in start, which is taken out when the gesture ends, so that each
 * attempt is measured from its own landing.
 */
#include "guide/steps/GestureWatch.h"

#include "platform/Input.h"
#include "platform/Platform.h"
#include "world/touch/InputFinger.h"

namespace tess {
namespace {

using namespace InputFinger;

constexpr float kShortestSwipePixels = 5;
/// Fingers whose ways differ by more are pinching.
constexpr float kWidestDragAngle = 160;

} // namespace

bool GestureWatch::isDone() {
    if (!platform().isPhone())
        return isDoneByMouse();
    return wanted == Gesture::Swipe ? hasSwiped() : isDoneByTwoFingers();
}

bool GestureWatch::isDoneByMouse() {
    switch (wanted) {
    // The two ways of turning the view with a mouse.
    case Gesture::Swipe:
        return input().mouseUp(MouseButton::Right) || (input().mouseUp() && input().keyHeld(Key::LeftAlt));
    // Not just any release: that of the click which dismissed the dialogue would do.
    case Gesture::TwoFingerDrag: return hasSwiped();
    case Gesture::PinchIn: return input().wheel() < 0;
    case Gesture::PinchOut: return input().wheel() > 0;
    case Gesture::None: break;
    }
    return false;
}

bool GestureWatch::hasSwiped() {
    if (GetTouchDown(0))
        start = {GetTouchPos(0)};
    // A release whose landing was not seen here does not count, such as that of a press begun
    // before this watch was made.
    if (!GetTouchUp(0) || !start)
        return false;
    return glm::distance(std::exchange(start, std::nullopt)->front(), GetTouchPos(0)) > kShortestSwipePixels;
}

bool GestureWatch::isDoneByTwoFingers() {
    const std::span<const Touch> fingers = input().gestureTouches();
    if (fingers.size() < 2)
        return false;
    const Fingers now{fingers[0].position, fingers[1].position};
    // When either finger lands, both starting points are taken anew.
    if (fingers[0].phase == TouchPhase::Began || fingers[1].phase == TouchPhase::Began)
        start = now;
    if (!start || (fingers[0].phase != TouchPhase::Ended && fingers[1].phase != TouchPhase::Ended))
        return false;

    const Fingers from = *std::exchange(start, std::nullopt);
    // Only the sideways parts are compared. Moves of 30 and 50 to the right differ by 0 degrees
    // and are a drag; 30 to the right and 50 to the left differ by 180 and are not.
    if (wanted == Gesture::TwoFingerDrag)
        return angleBetween({now[0] - from[0], 0}, {now[1] - from[1], 0}) < kWidestDragAngle;
    // Fingers that land 100 pixels apart and lift at 160 have spread, which completes PinchOut but
    // not PinchIn.
    const bool spread = glm::distance(now[0], now[1]) > glm::distance(from[0], from[1]);
    return spread == (wanted == Gesture::PinchOut);
}

} // namespace tess
