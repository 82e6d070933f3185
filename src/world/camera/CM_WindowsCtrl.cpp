#include "world/camera/CM_WindowsCtrl.h"

#include "platform/Input.h"

namespace tess {
namespace {

/// A notch of the wheel is 0.1.
constexpr float kZoomPerWheelUnit = 10;

} // namespace

TESS_COMPONENT(CM_WindowsCtrl);

void CM_WindowsCtrl::OnCameraUpdate() {
    if (input().mouseHeld()) {
        const Vec2 moved = mouse.advance(input().mousePosition(), input().mouseDown());
        if (input().keyHeld(Key::LeftAlt))
            orbit(moved);
        else
            pan(moved, heading());
    }
    zoom(input().wheel() * kZoomPerWheelUnit);
}

} // namespace tess
