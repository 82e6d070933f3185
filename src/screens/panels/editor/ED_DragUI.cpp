/*
 * Keeps an on-screen drag handle in step with a placement controller and turns presses on it into
 * controller calls. Init must come first, since it stores the panel that the callbacks use;
 * Register then connects to the controller's signals, which move, show and hide the handle and
 * pass validity on to the panel. UnRegister undoes those connections. The land and ornament
 * variants add calls that go to the tank's controllers directly, not through the followed one.
 */
#include "screens/panels/editor/ED_DragUI.h"

#include "economy/save/records/UserOrnamentInfo.h"
#include "engine/ui/Button.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "screens/panels/editor/EditorPanel.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/OrnamentEntity.h"
#include "world/touch/FT_TouchController.h"

namespace tess {
namespace {

constexpr float kTurn = 60;

} // namespace

TESS_COMPONENT(ED_LandDragUI);
TESS_COMPONENT(ED_OrnamentDragUI);

void ED_DragUI::Init(EditorPanel& panel) {
    editorPanel = panel;
    // The controller is looked up at the press, not captured here, because Init runs before
    // Register has set it.
    OnClickDown(child("Btn_Drag"), [this](const PointerEvent&) { controller->onDragStart(); });
    node().setActive(false);
}

void ED_DragUI::Register(DragControllerBase& followed) {
    controller = followed;
    followed.onDragUIPosUpdateAction.connect(*this, [this](Vec2 point) {
        node().setLocalPosition({point, 0});
        // Checked again at each reported position: a preview hides the Back button, a placed
        // object shows it.
        editorPanel->Btn_Back().node().setActive(!controller->hasPreview());
    });
    followed.onDragUIActiveAction.connect(*this, [this](bool isShown) { node().setActive(isShown); });
    followed.onDragTrueBtnAction.connect(*this, [this](bool isValid) { editorPanel->showValidity(isValid); });
    followed.onDragBackBtnAction.connect(*this, [this](bool can) { editorPanel->Btn_Back().setInteractable(can); });
    followed.onDestroyAction.connect(*this, [this] { node().setActive(false); });
}

void ED_DragUI::UnRegister() {
    // Clearing the member first makes a second call, or one without Register, end at the check
    // below.
    DragControllerBase* followed = std::exchange(controller, nullptr).get();
    if (!followed)
        return;
    // This list must match the one in Register, for a signal left connected would go on calling
    // this handle.
    followed->onDragUIPosUpdateAction.disconnect(*this);
    followed->onDragUIActiveAction.disconnect(*this);
    followed->onDragTrueBtnAction.disconnect(*this);
    followed->onDragBackBtnAction.disconnect(*this);
    followed->onDestroyAction.disconnect(*this);
}

void ED_LandDragUI::onLandTrueClick() {
    FishTankMgr::getInst().LandController().IdleCurLandEntity();
    FishTankMgr::getInst().TouchController().setDelayTouchTimer();
}

void ED_LandDragUI::onLandBackClick() {
    FishTankMgr::getInst().LandController().BackCurLandEntity();
    FishTankMgr::getInst().TouchController().setDelayTouchTimer();
}

void ED_LandDragUI::onLandDestroyClick() {
    FishTankMgr::getInst().LandController().OnDestoyCurLandEntity();
    FishTankMgr::getInst().TouchController().setDelayTouchTimer();
}

void ED_OrnamentDragUI::Init(EditorPanel& panel) {
    ED_DragUI::Init(panel);
    bindButton("Btn_LeftRotate", [] { onOrnRotateBtnClick(false); });
    bindButton("Btn_RightRotate", [] { onOrnRotateBtnClick(true); });
}

Button& ED_OrnamentDragUI::Btn_OrnamentDrag() const {
    return child<Button>("Btn_Drag");
}

void ED_OrnamentDragUI::onOrnRotateBtnClick(bool isRight) {
    const FT_OrnamentController& ornaments = FishTankMgr::getInst().OrnamentController();
    if (!ornaments.curOrnamentEntity)
        return;
    // A right turn is the negative one: right passes -60, left 60.
    ornaments.RotateChangeEntity(isRight ? -kTurn : kTurn);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::ID_decora_spin,
                                           ornaments.curOrnamentEntity->CurUserOrnamentInfo()->row().id);
}

} // namespace tess
