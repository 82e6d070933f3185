#pragma once

#include "world/camera/TouchScheme.h"

namespace tess {

/// Another scheme for phones, which the game does not choose: one finger pans; two zoom, twist the view when one goes
/// up and the other down, and tilt it when both go the same way.
class CM_MobileCtrl : public TouchScheme {
public:
    /// Turns by the mouse axes.
    void onMobileSingleUpdate();

private:
    void onOneFinger(Vec2 moved) override { pan(moved, node().forward()); }
    void onTwoFingers(const TwoFingerMove& move) override;
};

} // namespace tess
