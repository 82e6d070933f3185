/*
 * Sorts the touches of a frame by their number and gives the subclass the moves they made. With
 * three or more, only the first two count.
 */
#include "world/camera/TouchScheme.h"

#include "platform/Input.h"

namespace tess {
namespace {

constexpr float kZoomPerPixel = 0.04F;

bool landsOrLifts(const Touch& touch) {
    return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended;
}

} // namespace

void TouchScheme::OnCameraUpdate() {
    const std::span<const Touch> touches = input().gestureTouches();
    if (touches.size() == 1)
        onOneFinger(finger.advance(touches[0].position, touches[0].phase != TouchPhase::Moved));
    else if (touches.size() > 1)
        followTwoFingers(touches[0], touches[1]);
}

void TouchScheme::isEnlarge(const TwoFingerMove& move) {
    zoom(move.spread() * kZoomPerPixel);
}

void TouchScheme::followTwoFingers(const Touch& first, const Touch& second) {
    const bool unbroken = std::exchange(lastTwoFingerFrame, Time::frame()) + 1 == Time::frame();
    if (unbroken && !landsOrLifts(first) && !landsOrLifts(second)) {
        // The old positions are kept while only one finger moves, so its way adds up: 3 pixels
        // alone and then 2 together with the other arrive as a move of 5.
        if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved)
            return;
        onTwoFingers({{oldPosition1, oldPosition2}, {first.position, second.position}});
    }
    oldPosition1 = first.position;
    oldPosition2 = second.position;
}

} // namespace tess
