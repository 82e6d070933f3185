#pragma once

#include "world/camera/CM_BaseCtrl.h"

namespace tess {

/// The desktop's scheme: a drag pans, a drag with the right button or with the left Alt key orbits, and the wheel
/// zooms. The right button is there because many desktops keep Alt and a drag for moving windows.
class CM_WindowsCtrl : public CM_BaseCtrl {
public:
    void OnCameraUpdate() override;

private:
    PointerTrail mouse;
};

} // namespace tess
