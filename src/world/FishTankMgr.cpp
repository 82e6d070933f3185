/*
 * Starts the aquarium's controllers and switches the states that they share. Init finds them and
 * starts DelayInit, which brings them up in two stages around the end of a frame. After that,
 * setters pass editor mode and player control on to them, and both ways to gain a fish meet in
 * obtainFish, which asks the player's data before the tank gets the fish.
 */
#include "world/FishTankMgr.h"

#include "config/GameConfig.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "framework/GameMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_PathController.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/touch/FT_TouchController.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {
namespace {

constexpr int kTankIsFullText = 4027;
constexpr int kWarningToast = 2;

} // namespace

TESS_COMPONENT(FishTankMgr);

// The children are found by name, so renaming a node in the scene breaks its lookup. canCtrl is
// set directly, because setUserCanCtrl would also allow touches before the lands are up.
void FishTankMgr::Init() {
    cameraController = node().child<FT_CameraController>("3DCamera");
    landController = node().child<FT_LandController>("FT_LandController");
    ornamentController = node().child<FT_OrnamentController>("FT_OrnamentController");
    smallFishController = node().child<FT_SmallFishController>("FT_SmallFishController");
    touchController = node().child<FT_TouchController>("FT_TouchController");
    pathController = node().child<FT_PathController>("FT_PathController");
    treasureBoxController = node().child<FT_TreasureBoxController>("FT_TreasureBoxController");
    canCtrl = true;
    startRoutine(DelayInit());
}

// The fish walls are fitted around the lands, the camera centres on the walls, and the ornaments hang on the lands.
// Lands from the box make room once the box stands, so that they keep clear of it too.
Routine FishTankMgr::DelayInit() {
    landController->Init();
    pathController->Init();
    treasureBoxController->Init();
    landController->makeRoomForWonLands();
    smallFishController->Init(AllDataMgr::getInst().curUserFishInfoLst);
    touchController->canTouch = true;

    // Until the frame ends, the accessors already hand out the camera and ornament controllers,
    // but these are not initialised.
    co_await endOfFrame();
    cameraController->Init();
    ornamentController->Init();
    // Last, so that whoever waits for the flag finds the camera and the ornaments ready.
    GameMgr::getInst().setIsLoadedFishTankMagr(true);
}

FT_CameraController& FishTankMgr::CameraController() const {
    return *cameraController;
}

FT_LandController& FishTankMgr::LandController() const {
    return *landController;
}

FT_OrnamentController& FishTankMgr::OrnamentController() const {
    return *ornamentController;
}

FT_SmallFishController& FishTankMgr::SmallFishController() const {
    return *smallFishController;
}

FT_TouchController& FishTankMgr::TouchController() const {
    return *touchController;
}

FT_PathController& FishTankMgr::PathController() const {
    return *pathController;
}

FT_TreasureBoxController& FishTankMgr::TreasureBoxController() const {
    return *treasureBoxController;
}

void FishTankMgr::setIsEditorMode(bool value) {
    // Set before the signal, so that a listener which asks IsEditorMode gets the new value. The
    // poses are saved after it, and so take in anything a listener moved.
    isEditorMode = value;
    landController->setAllLandEntityMapActive(value);
    ornamentController->setAllOrnEntityMapActive(value);
    EditorModeChangeAction(value);
    landController->SaveAllLandPos();
}

void FishTankMgr::setUserCanCtrl(bool isActive) {
    canCtrl = isActive;
    touchController->canTouch = isActive;
    if (isActive)
        UIViewMgr::getInst().CloseAllUIMask();
    else
        UIViewMgr::getInst().OpenAllUIMask();
}

void FishTankMgr::CreateSmallFish(int fishId) {
    obtainFish(fishId, UserFishType::Normal);
}

void FishTankMgr::CreateSmallFish_ads(int fishId) {
    obtainFish(fishId, UserFishType::Ads);
}

void FishTankMgr::obtainFish(int fishId, UserFishType type) const {
    AllDataMgr& data = AllDataMgr::getInst();
    // With a maximum of 10, a count of 9 goes on and 10 stops here, for ad fish too. The panel
    // then stays open.
    if (D_FishDataCtrl::getInst().CurFishAllCount_AddAds() >= data.CurFishMaxCount() && !GameConfig::isTestFree) {
        UIViewMgr::getInst().openTipsView(localised(kTankIsFullText), kWarningToast);
        return;
    }
    const Shared<FishInfo> row = ResourcesMgr::getInst().getFishInfo(fishId);
    if (!row)
        return;

    const auto record = std::make_shared<UserFishInfo>(row, type);
    const bool isFree = type == UserFishType::Ads;
    // The data must accept the fish first. If it refuses, no fish appears and the task does not
    // advance, yet the panel can still close below. Data and tank share the one record.
    if (isFree ? data.onBuyAdsFishClick(record) : data.onBuyFishClick(record, GameConfig::isTestFree)) {
        smallFishController->CreateNewFish(record);
        D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::CreateFish);
    }
    // At this point only a normal fish in free test mode leaves the panel open.
    if (isFree || !GameConfig::isTestFree)
        UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
}

} // namespace tess
