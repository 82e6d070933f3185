#include "guide/steps/GuideFish.h"

#include "engine/animation/Tweens.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/fish/SmallFish.h"

namespace tess::GuideFish {
namespace {

constexpr Vec3 kMeetingPlace{-31.2F, -4.5F, 21.4F};
constexpr float kMeetingYaw = 125;
/// From there the camera sees its face, a little from the side.
constexpr float kMeetingCameraYaw = -95;
constexpr float kMeetingDistance = 10;
/// At its own size it would be a speck from there.
constexpr float kMeetingGrowth = 3;
constexpr float kOverviewDistance = 18;
/// The side from which the islands are meant to be seen.
constexpr float kOverviewYaw = -180;

FishTankMgr& tank() {
    return FishTankMgr::getInst();
}

SmallFish& guideFish() {
    return *Handle<SmallFish>(tank().SmallFishController().getSmallFish(FT_SmallFishController::kGuideFishId));
}

void setWallsActive(bool isActive) {
    tank().SmallFishController().SmallFishMapWall().node().setActive(isActive);
}

} // namespace

void greet() {
    SmallFish& fish = guideFish();
    fish.setIsStop(true);
    fish.node().setPosition(kMeetingPlace);
    fish.node().setRotation(fromEuler({0, kMeetingYaw, 0}));
    fish.node().setLocalScale(fish.node().localScale() * kMeetingGrowth);
    tank().CameraController().cacheFollowTarget(fish.node(), kMeetingDistance);
    tank().CameraController().setLimitedAngleX(kMeetingCameraYaw);
}

void leadTheWay() {
    tank().canCtrl = false;
    guideFish().setIsStop(false);
    guideFish().setTarget(&tank().node().child("OrginPos"));
    tweens::scaleTo(guideFish().node(), guideFish().node().localScale() / kMeetingGrowth, 2 * kSwimSeconds)
        .ease(Ease::InQuad);
    setWallsActive(false);
}

void arrive() {
    setWallsActive(true);
    FT_CameraController& camera = tank().CameraController();
    camera.refreshMiddlePos();
    camera.reSetCameraPos();
    camera.setDistance(kOverviewDistance);
    camera.setLimitedAngleX(kOverviewYaw);
    guideFish().reSetTarget();
}

} // namespace tess::GuideFish
