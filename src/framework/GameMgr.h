#pragma once

#include "config/BigInt.h"
#include "framework/PreCameraPos.h"
#include "framework/SingletonOfMono.h"

#include <functional>
#include <optional>
#include <queue>

namespace tess {

class Camera;

/// What the game manager needs of the layers above it. The start-up fills these in.
struct GameHooks {
    /// Builds the tank and the main screen in a game scene that has just become active.
    std::function<void()> mainSceneInit = [] {};
    /// Adds one second's earning to the coins.
    std::function<void()> addSecondEarning = [] {};
    /// How many hints to tap the screen the player has followed.
    std::function<int()> clickScreenFingerCount = [] { return 0; };
    std::function<bool()> isLoginSucc = [] { return false; };
    /// Looks at the developer keys, at the end of every update.
    std::function<void()> testUpdateCheck = [] {};
};

/// The game's heartbeat, and the few values that several layers share. It stands in the start scene and outlasts
/// every scene switch, and so do the managers below its node.
class GameMgr : public SingletonOfMono<GameMgr> {
public:
    using Action = std::function<void()>;

    GameHooks hooks;

    /// When false, every tutorial step counts as complete.
    bool isGuide = true;

    /// The group and its slot (1 is the land) that the player is buying.
    int curPackageGroupId = -1;
    int curPakageGroupOrderIndex = -1;

    /// Factors on the camera's turning and zooming, and a third value, all set by developer sliders.
    float cam_rotationSpeed = 1;
    float cam_scaleSpeed = 1;
    float cam_angle = 150;

    /// The speed at which ornaments play their animations.
    float allAnimSpeed = 0.2F;

    /// Set by whoever turns the camera away, and cleared by whoever turns it back.
    std::optional<PreCameraPos> curPreCameraPos;

    /// The per-second earning that the player saw last, for showing what a new ornament adds.
    BigInt cachePreSecondEarning;

    /// Each action opens one popout, which asks for the next as it goes.
    std::queue<Action> cachePopoutCallBackQueue;

    /// Run once, and cleared, by the next reward flight that closes.
    Action rewardClickCallBack;

    /// Whether the tank has been built once. The loading screen stays until then.
    bool IsLoadedFishTankMagr() const { return isLoadedFishTankMagr; }
    void setIsLoadedFishTankMagr(bool isLoaded) { isLoadedFishTankMagr = isLoaded; }

    /// Releases the views and switches scenes behind the loading screen. See SceneLoadMgr.
    static void AsyncLoadScene(std::string_view sceneName, Action loadeEvent);
    /// Switches to the game scene, or to a fresh one, and runs MainSceneInit there.
    void loadGameScene();
    void MainSceneInit() const { hooks.mainSceneInit(); }

    /// Runs the next action of the popout queue, if there is one: after some game time, or at once.
    void ShowPopoutQueueEvent(float delayTime = 0);
    void ShowPopoutQueue();

    /// Runs an action, in place of any that is pending, when a press ends more than 0.3 s from now.
    void SetClickUpCallBack(Action action);

    /// The idle time after which the hint to tap the screen is asked for. It grows as the player follows the hint.
    float ClickScreenFingerTime() const;

    /// The cameras of the nodes "UICamera" and "3DCamera". They throw when there is none.
    Camera& CameraUI();
    Camera& Camera3D();

    /// Makes a horizontal drag across the screen count the same on every screen.
    static float cam_horizonSpeed();

    /// Where a new land stands, by its slot from 0 to 11: a group's land, and one of the catalogue.
    static Vec3 getLandDefaultPos(int index);
    static Vec3 getLandDefaultPos2(int index);

    void awake() override;
    void update() override;

private:
    void countSecond(float delta);
    void runClickUpAction(float delta);
    void countIdleTime(float delta);

    bool isLoadedFishTankMagr = false;
    Handle<Camera> cameraUI;
    Handle<Camera> camera3D;
    float secondUpdateTimer = 0;
    float clickDelayTimer = 0;
    Action clickUpCallBack;
    float clickScreenFingerTimer = 0;
};

} // namespace tess
