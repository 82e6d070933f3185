/*
 * Connects the game to the camera's control scheme. Init picks the scheme and gives it the start
 * target; from then on update() passes it input and lateUpdate() places the camera, so a request
 * made in between shows in the same frame. Most other methods hand their request to the scheme,
 * and check its handle first because it is empty until Init.
 */
#include "world/camera/FT_CameraController.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Template.h"
#include "framework/GameMgr.h"
#include "framework/seams/Tutorial.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/LayersConst.h"
#include "platform/Platform.h"
#include "world/FishTankMgr.h"
#include "world/camera/CM_MobileCtrl2.h"
#include "world/camera/CM_WindowsCtrl.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/LandEntity.h"

#include <cmath>

namespace tess {
namespace {

using LayersConst::getOpenLayer;

constexpr int kFirstGuideStep = 1100;
/// How far before the middle of the walls the start target lies, which puts the fish beyond it and in view.
constexpr float kStartTargetOffset = 9;
constexpr float kFeedingShowSeconds = 15;
// All layers but the UI.
constexpr std::uint32_t kTankLayers = ~getOpenLayer(LayersConst::UI);
constexpr std::uint32_t kEditorLayers =
    getOpenLayer(LayersConst::Default) | getOpenLayer(LayersConst::Plane) | getOpenLayer(LayersConst::Land);

bool isDraggingEntity() {
    return FishTankMgr::getInst().State() == FishTankState::Drag;
}

/// Measured across the floor.
std::optional<Vec3> landNearest(Vec3 point) {
    // Stays empty when there are no lands. Of two lands equally near, the first in the list wins.
    std::optional<Vec3> nearest;
    const auto across = [point](Vec3 place) { return glm::distance(Vec2(place.x, place.z), Vec2(point.x, point.z)); };
    for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
        if (const Vec3 place = land->node().position(); !nearest || across(place) < across(*nearest))
            nearest = place;
    return nearest;
}

} // namespace

TESS_COMPONENT(FT_CameraController);

void FT_CameraController::describe(Attributes& attributes) {
    attributes.needs<Camera>();
    attributes.add("startOrTr", &FT_CameraController::startOrTr);
}

// The start target has to be centred before the scheme's Init, which copies its position as the
// point that resets return to.
void FT_CameraController::Init() {
    centreStartTarget();
    if (platform().isPhone())
        cM_BaseCtrl = node().getOrAdd<CM_MobileCtrl2>();
    else
        cM_BaseCtrl = node().getOrAdd<CM_WindowsCtrl>();
    cM_BaseCtrl->Init(*startOrTr);

    // Starting at the target itself, the camera then glides back to its resting distance in the
    // placement steps.
    if (tutorial().IsCompleteGuide(kFirstGuideStep))
        node().setPosition(startOrTr->position());
    else
        tutorial().OpenGuide(kFirstGuideStep, 0);
    activeEditorCameraMode(false);
}

// The scheme holds its own copy of the start position, so moving the node alone would not change
// where a reset goes.
void FT_CameraController::refreshMiddlePos() {
    centreStartTarget();
    if (cM_BaseCtrl)
        cM_BaseCtrl->orginTargetVec = startOrTr->position();
}

// The height of the node is kept. A middle at z = 3 puts the target at z = 12.
void FT_CameraController::centreStartTarget() {
    const Vec3 middle = FishTankMgr::getInst().SmallFishController().SmallFishMapWall().getCurMiddlePos();
    startOrTr->setPosition({middle.x, startOrTr->position().y, middle.z + kStartTargetOffset});
}

void FT_CameraController::activeEditorCameraMode(bool isActive) {
    node().require<Camera>().cullingMask = isActive ? kEditorLayers : kTankLayers;
    node().child("MeshCamera").setActive(isActive);
    node().child("OrnamentCamera").setActive(isActive);
}

void FT_CameraController::activeFxCamera(bool isActive) {
    node().child("FxCamera").setActive(isActive);
}

// Each call plays a copy of its own, a child of the camera that moves along with it, so a second
// show does not cut the first short.
void FT_CameraController::onStartFishEarning() {
    Node& show = instantiate(node().child("FishEarning"), &node());
    show.setActive(true);
    show.require<Animation>().play("AP_ShowFishEarningTarget");
    show.destroy(kFeedingShowSeconds);
}

PreCameraPos FT_CameraController::getPreCameraPos() const {
    return cM_BaseCtrl ? cM_BaseCtrl->getPreCameraPos() : PreCameraPos{};
}

// The exchange empties the kept pose, so a second call returns false. The target gets back its x
// and z but keeps its present height, and the angles are one-time requests that leave the player
// free to turn afterwards.
bool FT_CameraController::restoreCameraPos() {
    const std::optional<PreCameraPos> pose = std::exchange(GameMgr::getInst().curPreCameraPos, std::nullopt);
    if (!pose)
        return false;
    setCameraFollow(pose->curTargetPos, pose->distance);
    setLimitedAngleX(pose->curAngelY);
    setMoveLimitedAngleY(pose->curAngelX);
    return true;
}

void FT_CameraController::returnHome() {
    if (!restoreCameraPos())
        reSetCameraPos();
}

// The angles serve only to work out the target; turning the camera to them takes separate
// requests. With the target 4 above the land and a pitch of 45 degrees, the target goes 4 units
// from the land towards the camera, and at 30 degrees about 6.9. The pitch must not be 0, where
// the tangent is 0 and the line of sight never comes down to the land.
void FT_CameraController::lookAtLand(float pitch, float yaw) {
    if (!cM_BaseCtrl)
        return;
    const Vec3 target = cM_BaseCtrl->getPreCameraPos().curTargetPos;
    const std::optional<Vec3> land = landNearest(target);
    if (!land)
        return;
    const Vec3 towardsCamera = -(fromEuler({0, yaw, 0}) * kForward);
    const Vec3 across = towardsCamera * ((target.y - land->y) / std::tan(glm::radians(pitch)));
    cM_BaseCtrl->setCameraFollow({land->x + across.x, target.y, land->z + across.z});
}

void FT_CameraController::reSetCameraPos() {
    if (cM_BaseCtrl)
        cM_BaseCtrl->reSetCameraPos();
}

void FT_CameraController::setCameraFollow(Vec3 point, float distance) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setCameraFollow(point, distance);
}

void FT_CameraController::setCameraFollow2(Vec3 point, float distance) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setCameraFollow2(point, distance);
}

void FT_CameraController::setCameraFollow(Vec3 point) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setCameraFollow(point);
}

void FT_CameraController::resetCameraY() {
    if (cM_BaseCtrl)
        cM_BaseCtrl->resetCameraY();
}

void FT_CameraController::cacheFollowTarget(Node& target, float distance) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->cacheFollowTarget(target, distance);
}

// The view glides to the last target point. The wider zoom limit that following brought stays
// until a reset or a new limit.
void FT_CameraController::clearCameraTargetTr() {
    if (cM_BaseCtrl)
        cM_BaseCtrl->clearCameraTargetTr();
}

void FT_CameraController::setDistance(float value) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setDistacne(value);
}

// This sets the wanted distance as well as the limit, so the camera also moves to the new
// distance.
void FT_CameraController::setCameraMaxDistance(float distance) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setCameraMaxDistance(distance);
}

// The lock holds in every placement step until CM_BaseCtrl::kNoAngle is passed.
void FT_CameraController::setLimitedAngleY(float value) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setLimitedAngleY(value);
}

void FT_CameraController::setMoveLimitedAngleY(float value) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setMoveLimitedAngleY(value);
}

void FT_CameraController::setLimitedAngleX(float value) {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setLimitedAngleX(value);
}

// A later setCameraLeft() undoes this exactly only if the distance and the camera's yaw are the
// same and the floor limits have not cut the shift.
void FT_CameraController::setCameraRight() {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setCameraRight();
}

void FT_CameraController::setCameraLeft() {
    if (cM_BaseCtrl)
        cM_BaseCtrl->setCameraLeft();
}

// Frames held back here leave gaps in the pointer trails, which then start again from zero.
void FT_CameraController::update() {
    if (cM_BaseCtrl && !isDraggingEntity() && FishTankMgr::getInst().canCtrl && !CommonUtils::IsClickUI())
        cM_BaseCtrl->OnCameraUpdate();
}

// Placement does not depend on canCtrl, so the game can still move the camera while the player
// cannot. During a drag the camera stands still, and one-time angle requests wait until it ends.
void FT_CameraController::lateUpdate() {
    if (!cM_BaseCtrl || isDraggingEntity())
        return;
    cM_BaseCtrl->OnCameraLaterUpdate();
    // Measured after the placement, so that the focus fits the position this frame is drawn from.
    renderSystem().setFocusDistance(glm::distance(node().position(), cM_BaseCtrl->focus()));
}

} // namespace tess
