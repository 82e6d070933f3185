/*
 * Turns the mouse into an orbit or a pan, and the wheel into a zoom beside either.
 */
#include "world/camera/CM_WindowsCtrl.h"

#include "platform/Input.h"

namespace tess {
namespace {

/// A notch of the wheel is 0.1.
constexpr float kZoomPerWheelUnit = 10;

bool isTurning() {
    return input().mouseHeld(MouseButton::Right) || (input().keyHeld(Key::LeftAlt) && input().mouseHeld());
}

} // namespace

TESS_COMPONENT(CM_WindowsCtrl);

void CM_WindowsCtrl::OnCameraUpdate() {
    // Frames spent panning leave a gap in this trail, so a turn begins without a jump.
    if (isTurning())
        orbit(mouse.advance(input().mousePosition(), input().mouseDown(MouseButton::Right) || input().mouseDown()));
    else if (!input().keyHeld(Key::LeftAlt))
        HorizonMove();
    zoom(input().wheel() * kZoomPerWheelUnit);
}

} // namespace tess
