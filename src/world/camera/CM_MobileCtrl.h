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
    void onOneFinger(Vec2 moved) override { onMobileHroizonMove(moved, node().forward()); }
    void onTwoFingers(const TwoFingerMove& move) override;
    /// The vertical moves of the fingers on the left and on the right. One up and one down twist the view.
    void isRightLeftRotate(float leftRise, float rightRise);
    /// Both up or both down tilt it.
    void isUpDownRotate(float leftRise, float rightRise);
};

} // namespace tess
