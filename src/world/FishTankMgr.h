#pragma once

#include "engine/core/Signal.h"
#include "framework/SingletonOfMono.h"

namespace tess {

class FT_CameraController;
class FT_LandController;
class FT_OrnamentController;
class FT_PathController;
class FT_SmallFishController;
class FT_TouchController;
class FT_TreasureBoxController;
enum class UserFishType;

/// The camera stands still during Drag.
enum class FishTankState { None = 0, Editor = 1, Drag = 2, FollowFish = 3 };

/// The root of the aquarium, made anew with each load of the game scene. It starts the controllers on its children in
/// order, hands them out, and holds what they share: whether the player is in control, and whether they are editing.
class FishTankMgr : public SingletonOfMono<FishTankMgr> {
public:
    /// Whether the player may act on the tank. See setUserCanCtrl.
    bool canCtrl = false;

    /// Told of every write of the editor mode, also of one that changes nothing.
    Signal<bool> EditorModeChangeAction;

    /// Builds the lands and the fish at once, the camera and the ornaments at the next end of a frame, and then tells
    /// the game manager that the tank is loaded.
    void Init();

    // These throw before Init.
    FT_CameraController& CameraController() const;
    FT_LandController& LandController() const;
    FT_OrnamentController& OrnamentController() const;
    FT_SmallFishController& SmallFishController() const;
    FT_TouchController& TouchController() const;
    FT_PathController& PathController() const;
    FT_TreasureBoxController& TreasureBoxController() const;

    FishTankState State() const { return state; }
    void setState(FishTankState value) { state = value; }

    bool IsEditorMode() const { return isEditorMode; }
    /// Also shows or hides every cell map, and writes the pose of all that is placed into its record.
    void setIsEditorMode(bool value);

    /// Gives or takes the control of the tank and, by the input mask, of every screen.
    void setUserCanCtrl(bool isActive);

    /// Buys a fish and closes the function panel. In a full tank it only shows a toast.
    void CreateSmallFish(int fishId);
    /// The same for free, after an ad.
    void CreateSmallFish_ads(int fishId);

private:
    Routine DelayInit();
    void obtainFish(int fishId, UserFishType type) const;

    Handle<FT_CameraController> cameraController;
    Handle<FT_LandController> landController;
    Handle<FT_OrnamentController> ornamentController;
    Handle<FT_SmallFishController> smallFishController;
    Handle<FT_TouchController> touchController;
    Handle<FT_PathController> pathController;
    Handle<FT_TreasureBoxController> treasureBoxController;
    FishTankState state = FishTankState::None;
    bool isEditorMode = false;
};

} // namespace tess
