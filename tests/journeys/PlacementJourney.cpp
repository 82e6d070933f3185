/*
 * Plays the placement editor with pointer events and waits on the running game. The constructor
 * runs up to the main screen, after which lands and ornaments are either given outright or opened
 * as previews. A preview or a tapped entity becomes the controllers' current entity, and that is
 * what dragTo moves. The finger is shared state: dragTo presses it down and leaves it down, and
 * drop lifts it. Waits stand between the steps because screen positions are computed from the
 * camera as it is at that moment.
 */
#include "journeys/PlacementJourney.h"

#include "config/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSpace.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Input.h"
#include "play/Pointer.h"
#include "screens/panels/editor/EditorPanel.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/MapEntity.h"
#include "world/placement/TransformText.h"

#include <fmt/core.h>

namespace tess {
namespace {

Vec2 onScreen(Vec3 point) {
    return GameMgr::getInst().Camera3D().worldToScreenPoint(point);
}

EditorPanel& panel() {
    return *Handle(UIViewMgr::getInst().getView<EditorPanel>(ViewName::EditorPanel));
}

void closeViews() {
    UIViewMgr& views = UIViewMgr::getInst();
    for (const std::string_view view : views.shownViews())
        views.CloseView(view);
    views.closeUIGaussianBlur();
}

} // namespace

PlacementJourney::PlacementJourney(const std::string& options) : Journey("--no-guide " + options) {
    reachMainScreen();
}

void PlacementJourney::reachMainScreen() {
    // Both conditions are needed: the tank must be loaded and the loading panel gone before views
    // are closed and the main panel opened.
    runUntil([] {
        return GameMgr::getInst().IsLoadedFishTankMagr() && !UIViewMgr::getInst().IsAcitveView(ViewName::LoadingPanel);
    });
    runSeconds(1);
    returnToMainScreen();
}

void PlacementJourney::returnToMainScreen() {
    closeViews();
    UIViewMgr::getInst().OpenPanel(ViewName::MainScenePanel);
}

void PlacementJourney::letCameraSettle() {
    runSeconds(2.5);
}

void PlacementJourney::restartAtMainScreen() {
    restart();
    reachMainScreen();
}

void PlacementJourney::becomeRich() {
    // Makes 10 to the power of 90, far beyond 64 bits, so it has to travel as text.
    play("coins 1" + std::string(90, '0'));
}

OrnamentEntity* PlacementJourney::ornamentWith(std::int64_t uniqueID) {
    // Gives null when no ornament has the ID, so callers must check before they use the result.
    for (const Handle<OrnamentEntity>& ornament : ornaments().CurOrnamentEntityLst())
        if (ornament->uniqueID() == uniqueID)
            return ornament.get();
    return nullptr;
}

bool PlacementJourney::mayConfirm() {
    return panel().Btn_True().interactable();
}

LandEntity& PlacementJourney::giveLand(int id, Vec3 offset) {
    const auto record =
        std::make_shared<UserLandInfo>(ResourcesMgr::getInst().getLandInfo(id), LandUserType::TreasureSale);
    FT_LandController::recordDefaultPlace(*record);
    // Written after recordDefaultPlace, so this is the position the record keeps, whatever that
    // call put there.
    record->position = transformText(kUp * GameConst::Land_DelatY + offset);
    AllDataMgr::getInst().onTreasureRewardLand(record);
    return *lands().initCreateLandEntity(record);
}

OrnamentEntity& PlacementJourney::giveOrnament(int id, const EntityBase& support, Vec3 offset) {
    // The offset is added to the support's world position, and the cell found there is
    // dereferenced, so the point must lie where the support has one.
    const Handle cell = support.MapEntity()->getOrnamentPosItem(support.node().position() + offset);
    ornaments().CreateOrnamentTest(id, *cell, OrnamentUserType::Sale);
    // Relies on the new ornament being the last one in the controller's list.
    return *ornaments().CurOrnamentEntityLst().back();
}

LandEntity& PlacementJourney::previewLand(int id, LandUserType type) {
    closeViews();
    UIViewMgr::getInst().OpenPanel(ViewName::EditorPanel);
    lands().CreateLandEntity(id, type);
    FishTankMgr::getInst().setIsEditorMode(true);
    letCameraSettle();
    return *lands().curLandEntity;
}

OrnamentEntity& PlacementJourney::previewOrnament(int id) {
    closeViews();
    ornaments().CreateOrnamentEntity(id, OrnamentUserType::Sale);
    letCameraSettle();
    return *ornaments().curOrnamentEntity;
}

void PlacementJourney::openEditor(Vec3 lookAt) {
    closeViews();
    UIViewMgr::getInst().OpenPanel(ViewName::EditorPanel);
    FishTankMgr::getInst().setIsEditorMode(true);
    FishTankMgr::getInst().CameraController().setCameraFollow2(lookAt, 10);
    letCameraSettle();
}

std::string PlacementJourney::pixelOf(Vec3 point) {
    // The camera and the tap command count y from opposite edges, hence the flip. Rounding gives
    // whole pixels: 412.6 and 87.2 become "413 87".
    const Vec2 pixel = flipped(onScreen(point));
    return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
}

void PlacementJourney::select(const EntityBase& entity) {
    runSeconds(0.5);
    play("tap " + pixelOf(entity.node().position() + kUp * 0.25F));
    letCameraSettle();
}

void PlacementJourney::dragTo(Vec3 point) {
    constexpr int kFrames = 30;
    // A current land goes before a current ornament. One of the two must be selected, since the
    // other branch dereferences the ornament without a check.
    const bool isLand = static_cast<bool>(lands().curLandEntity);
    const Node& entity = isLand ? lands().curLandEntity->node() : ornaments().curOrnamentEntity->node();
    // A finger that is still down carries on from where it is, so several calls make one long
    // drag.
    if (!finger) {
        const Node& handle = panel().node().child(isLand ? "bg/LandDragUI/Btn_Drag" : "bg/OrnamentDragUI/Btn_Drag");
        finger = CanvasSpace::worldToScreen(handle.position());
        input().sendPointerDown(*finger);
        runFrames(1);
    }
    // As a player does it: the finger moves by a part of what is still missing.
    for (int frame = 0; frame < kFrames; ++frame) {
        // Read again in each frame because the entity moves with the finger. The target takes the
        // entity's own height, so point.y has no effect. If the entity follows exactly, 100
        // missing pixels shrink to 70, then 49, and to almost nothing after 30 frames.
        const Vec3 from = entity.position();
        *finger += (onScreen({point.x, from.y, point.z}) - onScreen(from)) * 0.3F;
        input().sendPointerMove(*finger);
        runFrames(1);
    }
}

void PlacementJourney::drop() {
    // Emptying the finger makes the next dragTo press the handle anew. Without a drag in progress,
    // value() throws.
    input().sendPointerUp(std::exchange(finger, std::nullopt).value());
    runFrames(3);
}

void PlacementJourney::confirm() {
    play("tap EditorPanel/bg/Btn_True");
    // A failed assertion leaves this method but not the calling test.
    ASSERT_TRUE(runUntil([] { return FishTankMgr::getInst().canCtrl; }));
    runSeconds(0.2);
}

} // namespace tess
