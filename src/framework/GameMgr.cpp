/*
 * Drives the timers that run through the whole game: the earning of each second, an action waiting
 * for a release, and the hint for an idle player. Each update adds the frame's time to all three,
 * and the hooks carry the work out to other layers. Scene loading, the popout queue and the cached
 * cameras are served on request.
 */
#include "framework/GameMgr.h"

#include "config/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "framework/SceneLoadMgr.h"
#include "framework/events/EventManager.h"
#include "framework/seams/HintFingers.h"
#include "platform/Input.h"
#include "platform/Platform.h"

#include <array>

namespace tess {
namespace {

constexpr float kClickUpDelay = 0.3F;
constexpr float kDragReferenceWidth = 1872;

struct HintWait {
    int fromCount;
    float seconds;
};

// Must run from the highest count down, because the first match wins: 25 followed hints stop at
// {20, 60} and give 60 seconds.
constexpr HintWait kHintWaits[] = {{100, 300}, {20, 60}, {10, 20}, {3, 10}};
constexpr float kFirstHintWait = 5;

struct Place {
    float x;
    float z;
};

struct LandSlot {
    Place ofGroup;
    Place ofCatalogue;
};

// Indexed by slot. Both lookups use at(), which throws for a slot outside 0 to 11.
constexpr std::array<LandSlot, 12> kLandSlots = {{
    {{-19.34F, 6.74F}, {-42, 6.137F}},
    {{-7.47F, 9.33F}, {-5.699F, 22.6F}},
    {{-12.48F, -4.6F}, {-41.699F, -11.7F}},
    {{-27.8F, 12.86F}, {-35.5F, 16.71F}},
    {{12.74F, 14.64F}, {22.8F, 19.7F}},
    {{4.5021F, 19.9867F}, {10.07F, 24.66F}},
    {{-21.8862F, 17.023F}, {-30, 23.4F}},
    {{16.1328F, 3.1459F}, {28.3F, 6.7F}},
    {{15.7754F, -5.176F}, {33.29F, -8.529F}},
    {{3.5735F, -14.303F}, {22.399F, -20.1F}},
    {{-24.4855F, -14.1858F}, {-29.1F, -2.3F}},
    {{-8.008F, -21.8717F}, {-30.299F, -28.9F}},
}};

Vec3 positionOf(Place place) {
    return {place.x, 0, place.z};
}

Camera& cameraNamed(std::string_view name, Handle<Camera>& cached) {
    // The world is searched by name only while the handle is empty.
    if (!cached)
        if (const Node* node = world().find(name))
            cached = node->get<Camera>();
    return *cached;
}

} // namespace

TESS_COMPONENT(GameMgr);

void GameMgr::AsyncLoadScene(std::string_view sceneName, Action loadeEvent) {
    SceneLoadMgr::getInst().LoadScene(sceneName, std::move(loadeEvent));
}

void GameMgr::loadGameScene() {
    AsyncLoadScene(GameConst::GAME_MAIN, [this] { MainSceneInit(); });
}

void GameMgr::ShowPopoutQueueEvent(float delayTime) {
    callAfter(delayTime, [this] { ShowPopoutQueue(); });
}

void GameMgr::ShowPopoutQueue() {
    if (cachePopoutCallBackQueue.empty())
        return;
    // Taken off the queue before it runs, since the action may itself ask for the next popout.
    const Action show = std::move(cachePopoutCallBackQueue.front());
    cachePopoutCallBackQueue.pop();
    if (show)
        show();
}

void GameMgr::SetClickUpCallBack(Action action) {
    clickDelayTimer = 0;
    clickUpCallBack = std::move(action);
}

float GameMgr::ClickScreenFingerTime() const {
    const int followed = hooks.clickScreenFingerCount();
    for (const HintWait& wait : kHintWaits)
        if (followed >= wait.fromCount)
            return wait.seconds;
    return kFirstHintWait;
}

Camera& GameMgr::CameraUI() {
    return cameraNamed("UICamera", cameraUI);
}

Camera& GameMgr::Camera3D() {
    return cameraNamed("3DCamera", camera3D);
}

// A screen 1872 pixels wide gives 1 and one of 936 gives 2, so half as many pixels count the same.
float GameMgr::cam_horizonSpeed() {
    return kDragReferenceWidth / static_cast<float>(platform().screenSize().x);
}

Vec3 GameMgr::getLandDefaultPos(int index) {
    return positionOf(kLandSlots.at(index).ofGroup);
}

Vec3 GameMgr::getLandDefaultPos2(int index) {
    return positionOf(kLandSlots.at(index).ofCatalogue);
}

void GameMgr::awake() {
    node().keepAcrossScenes();
}

void GameMgr::update() {
    countSecond(Time::delta());
    runClickUpAction(Time::delta());
    countIdleTime(Time::delta());
    hooks.testUpdateCheck();
}

void GameMgr::countSecond(float delta) {
    secondUpdateTimer += delta;
    if (secondUpdateTimer < 1)
        return;
    // Starts from zero again, so one update brings at most one second's earning, however long the
    // frame was.
    secondUpdateTimer = 0;
    hooks.addSecondEarning();
    EventManager::getInst().TriggerEvent(EventConst::onGameFixedSecondUpdateEvent);
}

void GameMgr::runClickUpAction(float delta) {
    clickDelayTimer += delta;
    // A release within the delay is ignored and the action goes on waiting for a later one. This
    // keeps the release of the press that set it from running it at once.
    if (clickDelayTimer <= kClickUpDelay || !clickUpCallBack || !input().mouseUp())
        return;
    clickDelayTimer = 0;
    std::exchange(clickUpCallBack, nullptr)();
    clickUpCallBack = nullptr;
}

void GameMgr::countIdleTime(float delta) {
    clickScreenFingerTimer += delta;
    if (input().mouseDown()) {
        clickScreenFingerTimer = 0;
        hintFingers().ClearFingerType(Click_FingerType::Screen);
    }
    // Starting over here makes the hint come up again after each further wait without a press.
    if (clickScreenFingerTimer >= ClickScreenFingerTime()) {
        clickScreenFingerTimer = 0;
        hintFingers().CacheFingerType(Click_FingerType::Screen);
    }
}

} // namespace tess
