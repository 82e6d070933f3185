/*
 * Holds a wanted target, distance, yaw and pitch, and moves the camera's node part of the way
 * towards them at each placement step. Input from a subclass and requests from the game change
 * these values or their limits, and the placement step clamps them before it uses them. Init has
 * to run first, because it reads the starting angles from the node and stores the target that a
 * reset returns to.
 */
#include "world/camera/CM_BaseCtrl.h"

#include "engine/scene/Time.h"
#include "framework/GameMgr.h"
#include "platform/Input.h"
#include "world/FishTankMgr.h"
#include "world/touch/FT_TouchController.h"

#include <algorithm>
#include <utility>

namespace tess {
namespace {

constexpr float kRestingDistance = 6;
constexpr float kGreatestDistance = 17;
constexpr float kGreatestFollowDistance = 50;
constexpr float kLeastPitch = 10;
// At 90 degrees the camera's forward would have no horizontal part, and heading() would have no
// direction to normalise.
constexpr float kGreatestPitch = 89;
constexpr float kSmoothingRate = 3.5F;
constexpr float kPanPerPixel = 0.02F;
/// At the greatest distance.
constexpr float kSidePanelShift = 10;

Vec3 flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// Taking a request also clears it, so it sets the angle in one placement step and the player can
// turn away from it afterwards.
void takeRequest(float& request, float& angle) {
    if (request != CM_BaseCtrl::kNoAngle)
        angle = std::exchange(request, CM_BaseCtrl::kNoAngle);
}

} // namespace

void CM_BaseCtrl::Init(const Node& startPos) {
    const Vec3 angles = node().eulerAngles();
    x = angles.y;
    y = angles.x;
    orginTargetVec = startPos.position();
    FishTankMgr::getInst().EditorModeChangeAction.connect(*this,
                                                          [this](bool isEditor) { CheckEnterEditorAction(isEditor); });
    reSetCameraPos();
}

// A frame of 0.02 seconds covers 0.07 of the remaining way. The clamp lets a very long frame
// arrive but not overshoot.
void CM_BaseCtrl::OnCameraLaterUpdate() {
    applyLimits();
    approachWantedPose(clamp01(Time::delta() * kSmoothingRate));
}

void CM_BaseCtrl::setStaticFollow() {
    distance = yMinLimit;
    applyLimits();
    if (targetTr && input().touchCount() > 1)
        FishTankMgr::getInst().TouchController().onResetTargetFollow();
    else
        approachWantedPose(1);
}

void CM_BaseCtrl::reSetCameraPos() {
    targetTr = nullptr;
    yMaxLimit = kGreatestDistance;
    setCameraFollow2(orginTargetVec, kRestingDistance);
}

Routine CM_BaseCtrl::DelayResetCameraPos() {
    co_await endOfFrame();
    co_await endOfFrame();
}

void CM_BaseCtrl::setCameraFollow(Vec3 point, float newDistance) {
    setCameraFollow2({point.x, targetVec.y, point.z}, newDistance);
}

void CM_BaseCtrl::setCameraFollow2(Vec3 point, float newDistance) {
    targetVec = point;
    distance = newDistance;
}

// targetVec is left as it was, so focus() falls back to it when the following ends.
void CM_BaseCtrl::cacheFollowTarget(Node& target, float newDistance) {
    targetTr = target;
    if (newDistance != 0)
        distance = newDistance;
    yMaxLimit = kGreatestFollowDistance;
}

void CM_BaseCtrl::setYLimitValue(float min, float max) {
    yMinLimit = min;
    yMaxLimit = max;
}

void CM_BaseCtrl::setHorizonMoveLimited(float maxX, float minX, float maxZ, float minZ) {
    horizonMax_X = maxX;
    horizonMin_X = minX;
    horizonMax_Z = maxZ;
    horizonMin_Z = minZ;
}

PreCameraPos CM_BaseCtrl::getPreCameraPos() const {
    const Vec3 angles = node().eulerAngles();
    return {.curTargetPos = targetVec, .curAngelY = angles.y, .curAngelX = angles.x, .distance = distance};
}

float CM_BaseCtrl::ClampAngle(float angle, float min, float max) {
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return glm::clamp(angle, min, max);
}

// A move of 100 pixels to the right adds 25 degrees of yaw, and one of 100 pixels up takes off 12
// degrees of pitch.
void CM_BaseCtrl::orbit(Vec2 pixels) {
    turn(pixels.x * xSpeed / 1000, -pixels.y * ySpeed / 1000);
}

void CM_BaseCtrl::turn(float yaw, float pitch) {
    x += yaw;
    y += pitch;
}

void CM_BaseCtrl::HorizonMove() {
    if (input().mouseHeld())
        onMobileHroizonMove(horizonTrail.advance(input().mousePosition(), input().mouseDown()), heading());
}

void CM_BaseCtrl::onMobileHroizonMove(Vec2 pixels, Vec3 ahead) {
    targetVec -= flattened(node().right() * pixels.x + ahead * pixels.y) * kPanPerPixel * GameMgr::cam_horizonSpeed();
}

Vec3 CM_BaseCtrl::heading() const {
    return normalized(flattened(node().forward()));
}

// A step may carry the distance past its limit; applyLimits() cuts it back before the camera is
// placed.
void CM_BaseCtrl::zoom(float amount) {
    if (amount > 0 ? distance > yMinLimit : distance < yMaxLimit)
        distance -= amount * GameMgr::getInst().cam_scaleSpeed;
}

void CM_BaseCtrl::CheckEnterEditorAction(bool isEditor) {
    if (!isEditor)
        resetCameraY();
}

// The shift shrinks with the distance, so that it looks about the same on screen: 10 units at a
// distance of 17, 5 at 8.5.
void CM_BaseCtrl::shiftSideways(float side) {
    targetVec += flattened(node().right()) * (side * distance / kGreatestDistance * kSidePanelShift);
}

void CM_BaseCtrl::applyLimits() {
    distance = std::max(yMinLimit, std::min(distance, yMaxLimit));
    targetVec.x = std::max(horizonMin_X, std::min(targetVec.x, horizonMax_X));
    targetVec.z = std::max(horizonMin_Z, std::min(targetVec.z, horizonMax_Z));

    // The requests come after the lock and the clamp, so a requested pitch overrides both for this
    // one step.
    y = yLimitedAngle != kNoAngle ? yLimitedAngle : ClampAngle(y, kLeastPitch, kGreatestPitch);
    takeRequest(yMoveLimitedAngle, y);
    takeRequest(xLimitedAngle, x);
}

void CM_BaseCtrl::approachWantedPose(float fraction) {
    const Quat wanted = fromEuler({y, x, 0});
    const Quat shown = node().rotation();
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative makes the blend turn the shorter way.
    const float nearerWay = glm::dot(shown, wanted) < 0 ? -1 : 1;
    node().setRotation(glm::normalize(shown * (1 - fraction) + wanted * (nearerWay * fraction)));
    node().setPosition(lerp(node().position(), focus() - wanted * kForward * distance, fraction));
}

} // namespace tess
