/*
 * Turns finger input into moves of the one entity that selection() names. beginEditing() or a
 * press on the handle starts a Drag, followFinger() advances it frame by frame until the finger
 * lifts, and endEditing() drops it. These steps share the optional drag: while it is empty, the
 * finger moves nothing. The remaining helpers show a new entity, charge for a group slot and lead
 * back to the catalogue.
 */
#include "world/placement/DragControllerBase.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameMgr.h"
#include "framework/events/EventManager.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/CommonUtils.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/geometry/SceneWorldUtils.h"
#include "world/placement/EntityBase.h"
#include "world/touch/FT_TouchController.h"
#include "world/touch/InputFinger.h"

namespace tess {

// The target lends only its depth on the screen, which fixes how far out the point lies; the
// pointer gives the rest. Callers take x and z from the result and set heights themselves.
Vec3 DragControllerBase::RefTouchWorldPos(Vec3 targetWorldPos) {
    const Camera& camera = GameMgr::getInst().Camera3D();
    const Vec3 point =
        camera.screenToWorldPoint({input().mousePosition(), camera.worldToScreenPoint(targetWorldPos).z});
    return {point.x, 0, point.z};
}

void DragControllerBase::beginEditing(EditorPanelState kind) {
    EventManager::getInst().TriggerEvent(EventConst::onEditorPanelSetEditorIndexEvent, kind);
    onDragUIActiveAction(true);
    // This drag has no offset, so the first move brings the entity's origin under the finger. The
    // selection must be set before the call, as its height is read here.
    drag = Drag{.planeHeight = selection()->node().position().y};
    updateDragUIPos();
}

void DragControllerBase::endEditing() {
    drag.reset();
    FishTankMgr::getInst().setState(FishTankState::Editor);
    FishTankMgr::getInst().TouchController().reSetTouchEditorState();
    onDragUIActiveAction(false);
}

void DragControllerBase::updateDragUIPos() {
    const EntityBase* entity = selection();
    if (auto* panel = entity ? UIViewMgr::getInst().getView<RectTransform>(ViewName::EditorPanel) : nullptr)
        onDragUIPosUpdateAction(
            SceneWorldUtils::getSceenPointFrom3D(GameMgr::getInst().Camera3D(), entity->node(), *panel));
}

void DragControllerBase::onDragStart() {
    if (!selection())
        return;
    const Vec3 position = selection()->node().position();
    // The gap between entity and finger is added again on each move. With the entity at x = 5 and
    // the finger's point at x = 3 the offset is 2, so a finger at 4 puts the entity at 6.
    const Vec3 offset = position - RefTouchWorldPos(position);
    drag = Drag{.planeHeight = position.y, .offset = {offset.x, 0, offset.z}, .isByHandle = true};
}

void DragControllerBase::followFinger() {
    EntityBase* entity = selection();
    if (!entity)
        return;

    if (InputFinger::GetTouchDown(0)) {
        // A press on a button must not pull the selection under that button.
        if (drag && !drag->isByHandle && CommonUtils::IsClickUI())
            drag.reset();
        onPressed();
    } else if (drag && (InputFinger::GetTouchMove(0) || (drag->hasMoved && InputFinger::GetTouchStay(0)))) {
        // A resting finger gets here only once the drag has moved; until then a still touch leaves
        // the entity where it is.
        moveToFinger(entity->node());
    } else if (drag &&
               (drag->hasMoved || drag->isByHandle ? !InputFinger::GetTouchStay(0) : InputFinger::GetTouchUp(0))) {
        // A drag that is under way also ends with a touch that is cancelled.
        if (std::exchange(drag, std::nullopt)->hasMoved)
            onDropped();
    }
    // The state is worked out after the branches above, so a drop already counts as Editor in its
    // own frame, and so does a press that has not moved yet.
    FishTankMgr::getInst().setState(drag && drag->hasMoved ? FishTankState::Drag : FishTankState::Editor);

    onDragTrueBtnAction(entity->IsTruePos());
    onDragBackBtnAction(entity->IsCanBackPrePos());
}

void DragControllerBase::moveToFinger(Node& entity) {
    const Vec3 from = entity.position();
    const Vec3 to = RefTouchWorldPos({from.x, drag->planeHeight, from.z}) + drag->offset;
    entity.setPosition({to.x, from.y, to.z});
    // dragHeight() may depend on where the entity stands, so x and z are set first, at the old
    // height, and the height is asked for afterwards.
    entity.setPosition({to.x, dragHeight(), to.z});
    drag->hasMoved = true;
}

void DragControllerBase::beginShow() const {
    // The model stays hidden until the caller activates it again; endShow() ends only the effect
    // and the mask.
    selection()->ModeTr().setActive(false);
    selection()->onActiveMap(false);
    selection()->activeCreateFx(true);
    AudioMgr::getInst().PlayEffect(Sound::kBuyOrnament);
    EventManager::getInst().TriggerEvent(EventConst::onEditorPanelActiveMaskEvent, true);
}

void DragControllerBase::endShow(EntityBase& entity) {
    entity.activeCreateFx(false);
    EventManager::getInst().TriggerEvent(EventConst::onEditorPanelActiveMaskEvent, false);
}

bool DragControllerBase::payForGroupSlot() {
    const GameMgr& game = GameMgr::getInst();
    return AllDataMgr::getInst().ConsumeEarning(D_OrnamentGroupCtrl::getInst().getCurOrnamentGroupOrnamentBuyPrice(
        game.curPackageGroupId, game.curPakageGroupOrderIndex));
}

// The task advances even if the group has no record. The count is read from that record, so the
// slot must be added before this call.
void DragControllerBase::reportGroupProgress() {
    D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::Ornament);
    const auto group = D_OrnamentGroupCtrl::getInst().getUserOrnamentGroupInfo(GameMgr::getInst().curPackageGroupId);
    if (!group)
        return;
    const int bought = group->curOrnamentLandCount();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::StoryProgress_groupId_ornamentCount, group->id(), bought);
    log::info("进度》》》{}   {}", group->id(), bought);
}

void DragControllerBase::returnToCatalogue() {
    UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel);
    FishTankMgr::getInst().setIsEditorMode(false);
    FishTankMgr::getInst().CameraController().setCameraRight();
}

} // namespace tess
