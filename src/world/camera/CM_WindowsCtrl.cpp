#include "world/camera/CM_WindowsCtrl.h"

#include "platform/Input.h"

namespace tess {
namespace {

/// A notch of the wheel is 0.1.
constexpr float kZoomPerWheelUnit = 10;

} // namespace

TESS_COMPONENT(CM_WindowsCtrl);

void CM_WindowsCtrl::OnCameraUpdate() {
    if (!input().keyHeld(Key::LeftAlt))
        HorizonMove();
    else if (input().mouseHeld())
        orbit(mouse.advance(input().mousePosition(), input().mouseDown()));
    zoom(input().wheel() * kZoomPerWheelUnit);
}

} // namespace tess
