/*
 * Runs the editing of one ornament at a time, from selection to confirming, putting back or
 * destroying it. A new ornament enters through editPreview, which fills cacheUserOrnamentInfo; a
 * placed one enters through SelectOrnamentEntity alone, and whether that record is set decides how
 * later steps treat the selection. Confirming checks the support, obtains a preview, keeps the
 * pieces moved for it and then fixes the pose. The ways out meet in clearCurOrnamentEntity, which
 * empties the selection, the record and the room data together and turns the land triggers back
 * on, so whatever needs that state has to run before it.
 */
#include "world/placement/FT_OrnamentController.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/Tutorial.h"
#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/CommonUtils.h"
#include "platform/Log.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosItem.h"
#include "world/placement/RoomMaker.h"
#include "world/touch/FT_TouchController.h"

#include <optional>

namespace tess {
namespace {

constexpr double kDoubleTapWithin = 0.2;
constexpr int kFirstOrnamentPlacedStep = 1560;

/// How far from an ornament the camera stands.
struct Framing {
    // The distance after a confirm or a step back; onSelection applies while a piece is being
    // picked or has just been given room. A Big ornament is framed from 10 and from 11, while
    // Middle and the default sizes use one distance for both.
    float usual;
    float onSelection;
};

Framing framingOf(OrnamentSizeType size) {
    switch (size) {
    case OrnamentSizeType::Middle: return {8, 8};
    case OrnamentSizeType::Big: return {10, 11};
    case OrnamentSizeType::Huge: return {14, 15};
    default: return {5, 5};
    }
}

void focusOn(const OrnamentEntity& ornament, float Framing::*distance = &Framing::usual) {
    const Framing framing = framingOf(ornament.CurUserOrnamentInfo()->row().OrnamentSizeType());
    FishTankMgr::getInst().CameraController().setCameraFollow2(ornament.node().position(), framing.*distance);
}

/// What an ornament would stand on if it were confirmed now. Null unless its whole footprint is on free cells.
EntityBase* supportUnder(OrnamentEntity& ornament) {
    // The check has to be renewed first, as the cell and IsTruePos are read from the ornament
    // right after it and the ornament may have moved since the last one.
    ornament.refreshTriggerRayCheck();
    const OrnamentPosItem* cell = ornament.GetOrnamentPosItem();
    return cell && ornament.IsTruePos() ? cell->OrginParent().get() : nullptr;
}

void activeLandTriggers(bool isActive) {
    FishTankMgr::getInst().LandController().activeLandTrigger(isActive);
}

} // namespace

TESS_COMPONENT(FT_OrnamentController);

void FT_OrnamentController::editPreview(OrnamentEntity& preview) {
    cacheUserOrnamentInfo = preview.CurUserOrnamentInfo();
    noRoom = findNoRoom(preview);
    // A rarity from the box is the player's from the moment the box opens, so that a save while it is being placed
    // keeps it: the tank seats it on free cells at the next start. A discard gives it up.
    if (cacheUserOrnamentInfo->curOrnamentUserType == OrnamentUserType::TreasureSale)
        AllDataMgr::getInst().onTreasureRewardOranment(cacheUserOrnamentInfo);
    // The stack starts afresh with the opening pose, so that Back has a place to return to even
    // before the first drag.
    preview.ClearMoveStack();
    preview.PushMovePos();
    preview.onActiveMap(true);

    FishTankMgr& tank = FishTankMgr::getInst();
    tank.TouchController().setTouchEditorState(TouchEditorState::Ornament);
    UIViewMgr::getInst().OpenPanel(ViewName::EditorPanel);
    SelectOrnamentEntity(&preview, true);
    tank.setIsEditorMode(true);
    preview.refreshTriggerRayCheck();
}

// Ignores null and leaves the present selection alone. The land triggers stay off from here until
// clearCurOrnamentEntity turns them on again.
void FT_OrnamentController::SelectOrnamentEntity(OrnamentEntity* entity, bool isSelectCam) {
    if (!entity)
        return;
    curOrnamentEntity = entity;
    entity->setIsStartTrigger(true);
    entity->refreshTriggerRayCheck();
    beginEditing(EditorPanelState::Ornament);
    if (isSelectCam)
        focusOn(*entity, &Framing::onSelection);
    activeLandTriggers(false);
}

// Drags at the height of the cell under the ornament, or at its own present height when there is
// no cell.
float FT_OrnamentController::dragHeight() const {
    return curOrnamentEntity->getOrnaemntPos().value_or(curOrnamentEntity->node().position()).y;
}

void FT_OrnamentController::onDropped() {
    OrnamentEntity& ornament = *curOrnamentEntity;
    const std::optional<Vec3> cell = ornament.getOrnaemntPos();
    Vec3 place = cell.value_or(ornament.node().position());
    // It lands where the land's surface is, which its cells lie just below. A cell above that surface belongs to
    // another ornament, and it stays on that one rather than sink into it.
    const std::optional<Vec3> land = ornament.getStanderLandPosY();
    // With the land at 1.2, a cell at 1.0 gives way to the land, and the height becomes 1.2 less
    // kDepth; a cell at 2.0 is kept as it is. Without a cell the ornament keeps its x and z and
    // still takes the land's height, and with neither it stays where it was let go.
    if (land && !(cell && cell->y > land->y))
        place.y = land->y - MapEntity::kDepth;
    ornament.node().setPosition(place);
}

void FT_OrnamentController::onPressed() {
    const double now = Time::realSinceStart();
    // Each press becomes the reference for the next, whether or not it made a pair. Presses at
    // 10.0, 10.15 and 10.3 therefore give two double taps, as both gaps are 0.15.
    const bool isDoubleTap = now - std::exchange(doubleClickLastTime, now) < kDoubleTapWithin;
    // The time of the press is already stored, so one that is turned away here can still be the
    // first half of a later double tap.
    if (!isDoubleTap || CommonUtils::IsClickUI() || !tutorial().IsCompleteGuide(kFirstOrnamentPlacedStep))
        return;
    // The hits come nearest first, and the last cell found wins.
    for (const RaycastHit& hit : CommonUtils::getAllRayHitFromCamera())
        if (const OrnamentPosItem* cell = curOrnamentEntity->foreignCellAt(hit))
            curOrnamentEntity->node().setPosition(cell->node().position());
}

// The turn is added to the present rotation, so two calls with 15 turn the ornament by 30. Without
// a selection nothing happens.
void FT_OrnamentController::RotateChangeEntity(float value) const {
    if (curOrnamentEntity)
        curOrnamentEntity->node().setRotation(angleAxis(value, kUp) * curOrnamentEntity->node().rotation());
}

void FT_OrnamentController::BackCurOrnamentEntity() {
    if (!curOrnamentEntity)
        return;
    curOrnamentEntity->PopMovePos();
    updateDragUIPos();
    focusOn(*curOrnamentEntity);
}

// The step back comes before the support is looked up, so the earlier place is the one that
// counts. A preview that has free cells there is confirmed, payment included; without them a
// preview is destroyed and a placed ornament takes its recorded pose.
void FT_OrnamentController::cancleEditor() {
    if (!curOrnamentEntity)
        return;
    curOrnamentEntity->PopMovePos();
    if (supportUnder(*curOrnamentEntity)) {
        IdleCurOrnamentEntity();
    } else {
        dropSelection();
        endEditing();
    }
}

Routine FT_OrnamentController::IdleCurOrnamentEntityCor() {
    if (!curOrnamentEntity) {
        activeLandTriggers(true);
        co_return;
    }
    EntityBase* support = supportUnder(*curOrnamentEntity);
    // Nothing has been changed or paid yet, so the player can go on dragging and confirm again.
    if (!support)
        co_return;

    // Payment comes before the moves are kept and the pose is recorded. On failure the preview is
    // destroyed while madeRoom is still set, which is what lets destroySelection put the moved
    // pieces back.
    if (hasPreview() && !obtainPreview()) {
        DestoryCurOrnamentEntity(true);
        UIViewMgr::getInst().CloseView(ViewName::EditorPanel);
        FishTankMgr::getInst().setUserCanCtrl(true);
        co_return;
    }

    // Emptied as the moves are kept, so that destroySelection finds nothing to undo afterwards.
    if (madeRoom)
        std::exchange(madeRoom, std::nullopt)->keep();
    fixSelectionOn(*support);
    if (hasPreview()) {
        co_await showNewOrnament();
    } else {
        EndIdle();
        activeLandTriggers(true);
    }
}

// False means that the player could not pay, which only Sale and PackageSale can report; the
// caller then discards the preview. The group types join the group after any payment, so a failed
// one adds nothing to it.
bool FT_OrnamentController::obtainPreview() const {
    AllDataMgr& data = AllDataMgr::getInst();
    const Shared<UserOrnamentInfo>& record = cacheUserOrnamentInfo;
    const auto addToGroup = [&record] {
        const GameMgr& game = GameMgr::getInst();
        D_OrnamentGroupCtrl::getInst().AddOrnamentInfoLst(record, game.curPackageGroupId,
                                                          game.curPakageGroupOrderIndex);
        reportGroupProgress();
    };

    switch (record->curOrnamentUserType) {
    case OrnamentUserType::Sale:
        if (!data.onBuyOrnamentClick(record, D_OrnamentDataCtrl::getInst().getCurOrnamentPrice(record->row().id),
                                     false))
            return false;
        D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::Ornament);
        break;
    case OrnamentUserType::PackageSale:
        if (!payForGroupSlot())
            return false;
        addToGroup();
        break;
    case OrnamentUserType::PackageSale_Ads:
        addToGroup();
        if (onOrnamentAdsBuyOverAction)
            onOrnamentAdsBuyOverAction();
        D_OrnamentGroupCtrl::getInst().ClearAdsCreateInfo();
        break;
    // A rarity was recorded when its preview was made.
    case OrnamentUserType::TreasureSale:
    case OrnamentUserType::None: break;
    }
    return true;
}

// The ornament is settled on its support before it is recorded, so that the record is written from
// the settled state.
void FT_OrnamentController::fixSelectionOn(EntityBase& support) {
    curOrnamentEntity->ReSetMaterial();
    curOrnamentEntity->settleOn(support, false);
    curOrnamentEntity->recordOrnaments();
    log::info(">>>>>>>> 存储摆件： {}     ", curOrnamentEntity->CurUserOrnamentInfo()->idleIndex);
    endEditing();
}

Routine FT_OrnamentController::showNewOrnament() {
    // A copy of the handle rather than a reference into the list, whose elements can move if it
    // grows during the waits. It also outlasts the selection, which finishNewOrnament clears and
    // which the popout may trigger before this routine is done.
    const Handle<OrnamentEntity> ornament = curOrnamentEntityLst.emplace_back(curOrnamentEntity);
    FishTankMgr::getInst().setUserCanCtrl(false);
    beginShow();
    focusOn(*ornament);
    co_await seconds(0.2F);

    // The popout can hold this callback for as long as it is open, so the controller is captured
    // as a handle and checked before use.
    const std::function<void()> finish = [controller = Handle(this)] {
        if (controller)
            controller->finishNewOrnament();
    };
    const MS_ShowOrnamentEarningPopoutInfo earnings{cacheUserOrnamentInfo, finish};
    // If the popout opens, finishing is left to its callback; if not, this routine finishes by
    // itself at the end. Doing both would run EndIdle a second time, with the selection already
    // cleared.
    const bool hasPopout = UIViewMgr::getInst().OpenPopout(ViewName::MS_ShowOrnamentEarningPopout, earnings) != nullptr;
    co_await seconds(0.8F);
    ornament->ModeTr().setActive(true);
    co_await seconds(1);
    endShow(*ornament);
    activeLandTriggers(true);
    if (!hasPopout)
        finishNewOrnament();
}

void FT_OrnamentController::finishNewOrnament() {
    UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel);
    FishTankMgr::getInst().setIsEditorMode(false);
    UIViewMgr::getInst().CloseView(ViewName::EditorPanel);
    EndIdle();
}

// The message reads the row id from the selection, so it has to be sent before the selection is
// cleared.
void FT_OrnamentController::EndIdle() {
    FishTankMgr::getInst().setUserCanCtrl(true);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::ID_decora_Placed,
                                           curOrnamentEntity->CurUserOrnamentInfo()->row().id);
    clearCurOrnamentEntity();
}

// Works without a selection too, and then only clears and closes the editing. The destruction
// comes first because it reads the preview's record, noRoom and madeRoom, which the clearing
// empties.
void FT_OrnamentController::DestoryCurOrnamentEntity(bool openPanel) {
    if (curOrnamentEntity)
        destroySelection();
    clearCurOrnamentEntity();
    endEditing();
    onDestroyAction();
    if (openPanel)
        returnToCatalogue();
}

// A placed ornament goes back to the pose in its record and settles on the support it still refers
// to. With nothing selected this only clears the state, so it can be called before every new
// preview.
void FT_OrnamentController::dropSelection() {
    if (hasPreview()) {
        destroySelection();
    } else if (curOrnamentEntity) {
        curOrnamentEntity->takePose(*curOrnamentEntity->CurUserOrnamentInfo());
        curOrnamentEntity->ReSetMaterial();
        curOrnamentEntity->settleOn(*curOrnamentEntity->support(), true);
    }
    clearCurOrnamentEntity();
}

void FT_OrnamentController::clearCurOrnamentEntity() {
    curOrnamentEntity = nullptr;
    cacheUserOrnamentInfo = nullptr;
    noRoom.reset();
    madeRoom.reset();
    activeLandTriggers(true);
}

// Returns false without touching anything unless a preview is waiting that was found to fit
// nowhere and for which a spot can be freed.
bool FT_OrnamentController::makeRoom() {
    if (!hasPreview() || !curOrnamentEntity || !noRoom || !noRoom->canBeMade)
        return false;
    std::optional<RoomMaker> maker = roomMakerFor(*curOrnamentEntity);
    std::optional<RoomMaker::Moves> moves = maker ? maker->makeRoom() : std::nullopt;
    if (!moves)
        return false;
    if (madeRoom)
        madeRoom->add(std::move(*moves));
    else
        madeRoom = std::move(moves);
    // The preview has its spot now, so the note no longer applies, and a second call returns false
    // at the first check.
    noRoom.reset();
    // The old poses are dropped so that Back cannot lead to a place from before the room was made;
    // the new spot becomes the start.
    curOrnamentEntity->ClearMoveStack();
    curOrnamentEntity->PushMovePos();
    curOrnamentEntity->refreshTriggerRayCheck();
    updateDragUIPos();
    focusOn(*curOrnamentEntity, &Framing::onSelection);
    return true;
}

// Reaches placed ornaments only. A preview is not in the list until it is confirmed, and
// editPreview switches its map on separately.
void FT_OrnamentController::setAllOrnEntityMapActive(bool isActive) const {
    for (const Handle<OrnamentEntity>& ornament : curOrnamentEntityLst)
        ornament->onActiveMap(isActive);
}

EntityBase* FT_OrnamentController::selection() const {
    return curOrnamentEntity.get();
}

} // namespace tess
