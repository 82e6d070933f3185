/*
 * Splits a two-finger move into a zoom and, from the vertical moves of the left and right finger,
 * a turn. The signs of those moves decide which turn applies, so a frame never both twists and
 * tilts.
 */
#include "world/camera/CM_MobileCtrl.h"

#include "framework/GameMgr.h"
#include "platform/Input.h"

namespace tess {
namespace {

constexpr float kTwistShare = 0.0004F;
constexpr float kTiltShare = 0.001F;
constexpr float kPixelsPerAxisUnit = 10;

} // namespace

TESS_COMPONENT(CM_MobileCtrl);

void CM_MobileCtrl::onMobileSingleUpdate() {
    orbit(input().mouseAxes() * kPixelsPerAxisUnit);
}

void CM_MobileCtrl::onTwoFingers(const TwoFingerMove& move) {
    isEnlarge(move);

    const int left = move.to[0].x < move.to[1].x ? 0 : 1;
    const float leftRise = move.moved(left).y;
    const float rightRise = move.moved(1 - left).y;
    isRightLeftRotate(leftRise, rightRise);
    isUpDownRotate(leftRise, rightRise);
}

// With rises of 10 and -6 the difference is 16, which gives 1.6 degrees of yaw at a rotation speed
// of 1.
void CM_MobileCtrl::isRightLeftRotate(float leftRise, float rightRise) {
    if (leftRise * rightRise < 0)
        turn((leftRise - rightRise) * GameMgr::getInst().cam_rotationSpeed * xSpeed * kTwistShare, 0);
}

void CM_MobileCtrl::isUpDownRotate(float leftRise, float rightRise) {
    if (leftRise * rightRise > 0)
        turn(0, std::copysign(leftRise - rightRise, leftRise) * GameMgr::getInst().cam_rotationSpeed * ySpeed *
                    kTiltShare);
}

} // namespace tess
