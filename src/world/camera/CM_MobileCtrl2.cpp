/*
 * Sends each two-finger move either to the pan or to the zoom.
 */
#include "world/camera/CM_MobileCtrl2.h"

namespace tess {
namespace {

constexpr float kLeastPinchAngle = 160;

} // namespace

TESS_COMPONENT(CM_MobileCtrl2);

void CM_MobileCtrl2::onTwoFingers(const TwoFingerMove& move) {
    // The moves are added, so two fingers going 10 pixels each pan by 20.
    if (isSameDuartion(move))
        onMobileHroizonMove(move.moved(0) + move.moved(1), heading());
    else
        isEnlarge(move);
}

bool CM_MobileCtrl2::isSameDuartion(const TwoFingerMove& move) {
    return angleBetween({move.moved(0), 0}, {move.moved(1), 0}) < kLeastPinchAngle;
}

} // namespace tess
