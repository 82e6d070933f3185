/*
 * Measures a press from touch-down to release and acts on the result. Each frame, update first
 * checks the canTouch switch, then waits out the delay, then takes the editor or the normal route.
 * Both routes ask tapDuration, which is infinite except in the frame of a release off the UI, so
 * comparing it with the limits rejects the other frames. tapDuration also records when and where
 * the press began, and isClick reads that place, so tapDuration has to run in the frame of the
 * press too.
 */
#include "world/touch/FT_TouchController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/ui/UISystem.h"
#include "framework/GameMgr.h"
#include "framework/seams/Tutorial.h"
#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/CommonUtils.h"
#include "framework/utils/LayersConst.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "world/FishTankMgr.h"
#include "world/camera/CameraTarget.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/LandEntityTouch.h"
#include "world/placement/OrnementEntityTouch.h"
#include "world/touch/InputFinger.h"
#include "world/treasure/TreasureBoxItem.h"

#include <limits>

namespace tess {
namespace {

constexpr double kLongestEditorTap = 0.1;
constexpr double kLongestTap = 0.15;
/// A mouse button stays down for longer than a finger does, so a click is told from a drag by how far it moves.
constexpr double kLongestClick = 0.5;
constexpr float kFarthestClick = 6;
/// Frame times do not add up exactly.
constexpr double kRounding = 0.0001;
constexpr float kSettleTime = 0.2F;

template <class T>
T* firstAmong(const std::vector<RaycastHit>& hits) {
    for (const RaycastHit& hit : hits)
        if (T* found = hit.node->get<T>())
            return found;
    return nullptr;
}

bool isShown(std::string_view view) {
    return UIViewMgr::getInst().IsAcitveView(view);
}

void collectFromLand() {
    const auto hit = CommonUtils::getRayHitFromCamera(LayersConst::Land);
    const auto* touch = hit ? hit->node->get<LandEntityTouch>() : nullptr;
    if (touch && touch->CurLandEntity())
        touch->CurLandEntity()->onClickReward();
}

} // namespace

TESS_COMPONENT(FT_TouchController);

void FT_TouchController::setDelayTouchTimer(float interval) {
    delayTouchTimer = 0;
    delayTouchInterval = interval;
}

void FT_TouchController::setTouchEditorState(TouchEditorState state) {
    if (state != tempTouchEditorState)
        FishTankMgr::getInst().CameraController().activeEditorCameraMode(state != TouchEditorState::None);
    tempTouchEditorState = state;
}

void FT_TouchController::onResetTargetFollow() {
    // Empties the handle and tells the camera only if a target was held, so a repeated call does
    // nothing.
    if (std::exchange(cacheCameraTarget, nullptr))
        FishTankMgr::getInst().CameraController().clearCameraTargetTr();
}

void FT_TouchController::update() {
    if (!canTouch)
        return;
    // Nothing is routed during the delay, so a press that begins in it leaves clickLastTime and
    // pressedAt as they were.
    if (delayTouchTimer < delayTouchInterval)
        delayTouchTimer += Time::delta();
    else if (FishTankMgr::getInst().IsEditorMode())
        routeInEditor();
    else
        routeOutsideEditor();
}

void FT_TouchController::routeInEditor() {
    // Taps select only while nothing is selected, and the settling time advances only then too.
    if (tempTouchEditorState == TouchEditorState::None && hasSettled())
        if (const double duration = tapDuration(); duration <= kLongestEditorTap + kRounding || isClick(duration))
            selectUnderPointer();

    // A selection made just above already counts here, so the controller gets its first update in
    // the frame of the tap.
    if (tempTouchEditorState == TouchEditorState::Ornament)
        FishTankMgr::getInst().OrnamentController().OnOrnamentUpdate();
    else if (tempTouchEditorState == TouchEditorState::Land)
        FishTankMgr::getInst().LandController().OnLandTouchUpdate2();
}

void FT_TouchController::routeOutsideEditor() {
    const double duration = tapDuration();
    const bool isQuick = duration <= kLongestTap + kRounding;
    if (!isQuick && !isClick(duration))
        return;
    // Coins and fish have slightly different limits. On a phone a tap of exactly 0.15 s is quick
    // but collects nothing, as it is not below 0.1499; a still mouse click of 0.3 s collects but
    // is not quick, so it follows no fish.
    if ((duration < kLongestTap - kRounding || isClick(duration)) && isShown(ViewName::MainScenePanel))
        collectFromLand();
    if (!isShown(ViewName::FunctionPanel) && tutorial().IsCompleteGuide(kLastMainGuideStep) &&
        (isShown(ViewName::MainScenePanel) || isShown(ViewName::CameraPanel)))
        tapFishOrBox(isQuick);
}

bool FT_TouchController::hasSettled() {
    // A second finger restarts the wait, which then takes 0.2 s of frames with fewer than two
    // touches.
    if (input().touchCount() >= 2)
        doubleClickDelay = 0;
    else if (doubleClickDelay < kSettleTime)
        doubleClickDelay += Time::delta();
    else
        return true;
    return false;
}

double FT_TouchController::tapDuration() {
    // When press and release are reported in the same frame, the press wins and no tap is seen.
    if (InputFinger::GetTouchDown(0)) {
        clickLastTime = Time::realSinceStart();
        pressedAt = InputFinger::GetTouchPos(0);
    } else if (InputFinger::GetTouchUp(0) && !uiSystem().wasReleasedOnWidget() && !CommonUtils::IsClickUI()) {
        return Time::realSinceStart() - clickLastTime;
    }
    return std::numeric_limits<double>::infinity();
}

bool FT_TouchController::isClick(double duration) const {
    return duration <= kLongestClick && !platform().isPhone() &&
           glm::distance(InputFinger::GetTouchPos(0), pressedAt) <= kFarthestClick;
}

void FT_TouchController::selectUnderPointer() {
    const FishTankMgr& tank = FishTankMgr::getInst();
    const std::vector<RaycastHit> hits = CommonUtils::getAllRayHitFromCamera();
    // An ornament anywhere among the hits wins over a land, even if the land comes earlier in
    // them.
    if (const auto* ornament = firstAmong<OrnementEntityTouch>(hits)) {
        setTouchEditorState(TouchEditorState::Ornament);
        tank.OrnamentController().SelectOrnamentEntity(ornament->CurOrnamentEntity(), true);
    } else if (const auto* land = firstAmong<LandEntityTouch>(hits)) {
        setTouchEditorState(TouchEditorState::Land);
        tank.LandController().SelectLandEntity(land->CurLandEntity());
    }
}

void FT_TouchController::tapFishOrBox(bool isQuick) {
    const std::vector<RaycastHit> hits = CommonUtils::getAllRayHitFromCamera();
    // Following a fish hides the main screen, and most clicks are meant for coins: only a quick one counts.
    for (const RaycastHit& hit : hits)
        if (auto* target = hit.node->get<CameraTarget>();
            isQuick && target && target->targetType == CameraTargetType::Fish) {
            // Returning here keeps a tap on a fish from also opening a box on the same ray.
            follow(*target);
            return;
        }
    if (auto* box = firstAmong<TreasureBoxItem>(hits); box && isShown(ViewName::MainScenePanel))
        box->onClick();
}

void FT_TouchController::follow(CameraTarget& fish) {
    FT_CameraController& camera = FishTankMgr::getInst().CameraController();
    // Only the first fish of a series saves the camera position, so hopping from one fish to
    // another keeps the position from before the first.
    if (!cacheCameraTarget) {
        if (auto* mainScreen = UIViewMgr::getInst().getView<IMainScenePanel>(ViewName::MainScenePanel))
            mainScreen->onFollowTargetEvent(true);
        GameMgr::getInst().curPreCameraPos = camera.getPreCameraPos();
    }
    cacheCameraTarget = fish;
    camera.cacheFollowTarget(fish.node(), fish.distance);
}

} // namespace tess
