/*
 * Stages a feeding in one go as it opens: the reward is paid and its card hidden, the camera is
 * sent to a set view, and a timer is started. When that runs out, the card is revealed and the
 * camera reset.
 */
#include "screens/main/activity/ActivityPanel.h"

#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/animation/Animation.h"
#include "screens/main/MainScene.h"
#include "screens/main/activity/AP_RewardView.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"

namespace tess {
namespace {

constexpr float kShowSeconds = 15;
constexpr Vec3 kShowTarget{0, 10, 0};
constexpr float kShowDistance = 13;
constexpr float kShowAngle = -180;

} // namespace

TESS_COMPONENT(ActivityPanel);

void ActivityPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    node().require<Animation>().play("Activity_OpenAnim");

    auto& card = child<AP_RewardView>("RewardView");
    card.Init();
    // Pays now and fills in the text, so endShow has only to reveal a finished card.
    card.Refresh();
    card.node().setActive(false);

    FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    camera.onStartFishEarning();
    camera.setCameraFollow2(kShowTarget, kShowDistance);
    camera.setLimitedAngleX(kShowAngle);
    // The card stays hidden for these 15 seconds.
    callAfter(kShowSeconds, [this] { endShow(); });

    MainScene::close(true);
    // The task counts a feeding begun, whether or not the show is watched to its end.
    D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::FeedingFish);
}

void ActivityPanel::endShow() {
    child("RewardView").setActive(true);
    playAtion(child("RewardView"));
    FishTankMgr::getInst().CameraController().reSetCameraPos();
}

} // namespace tess
