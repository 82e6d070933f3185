#pragma once

#include "world/camera/TouchScheme.h"

namespace tess {

/// The phone's scheme: one finger orbits; two pan when they move the same way, and zoom when they move opposite ways.
class CM_MobileCtrl2 : public TouchScheme {
private:
    void onOneFinger(Vec2 moved) override { orbit(moved); }
    void onTwoFingers(const TwoFingerMove& move) override;
    /// Fingers that move less than 160 degrees apart pan; a finger that stands still goes either way.
    static bool isSameDuartion(const TwoFingerMove& move);
};

} // namespace tess
