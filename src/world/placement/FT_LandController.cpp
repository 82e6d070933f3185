/*
 * Creates the lands of the saved records and runs the placing of one land at a time.
 * CreateLandEntity() makes a preview and selects it, the base class drags it, and
 * IdleCurLandEntityCor() pays for it, settles it and shows it, or discards it if it cannot be
 * obtained. curLandEntity is the selection, and cacheUserLandInfo is the record of a preview;
 * finishPlacement() and dropSelection() clear both together. A preview joins curLandEntityLst only
 * once it is obtained, so whatever walks that list passes it by.
 */
#include "world/placement/FT_LandController.h"

#include "config/GameConfig.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/Tutorial.h"
#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Log.h"
#include "world/FishTankMgr.h"
#include "world/camera/CM_BaseCtrl.h"
#include "world/camera/FT_CameraController.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/fish/SmallFishMapWall.h"
#include "world/placement/LandEntity.h"
#include "world/placement/TransformText.h"
#include "world/touch/FT_TouchController.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

constexpr float kPreviewDistance = 25;
constexpr float kEditingDistance = 12;
constexpr int kFirstLandPlacedStep = 1540;
/// How far apart the places are that a land tries when it looks for room, on rings around where it would stand.
constexpr float kRoomStep = 0.5F;

/// The last two digits in a template's name are its slot, from 1.
int slotOf(std::string_view prefabPath) {
    int slot = 0;
    for (const char character : prefabPath)
        if (character >= '0' && character <= '9')
            slot = (slot * 10 + (character - '0')) % 100;
    return slot;
}

// Slots count from 1 and the tables of places from 0. A land that is neither PackageSale nor Sale
// gets x = z = 0, and the height is the same for all of them.
Vec3 defaultPlaceOf(const UserLandInfo& record) {
    const int index = slotOf(record.row().prefabPath) - 1;
    Vec3 place(0);
    if (record.curLandUserType == LandUserType::PackageSale)
        place = GameMgr::getLandDefaultPos(index);
    else if (record.curLandUserType == LandUserType::Sale)
        place = GameMgr::getLandDefaultPos2(index);
    return {place.x, GameConst::Land_DelatY, place.z};
}

FT_CameraController& camera() {
    return FishTankMgr::getInst().CameraController();
}

// Only x and z count, and a place on the edge is still inside.
bool canBeFramed(Vec3 place) {
    const Bounds& area = CM_BaseCtrl::kPanArea;
    return place.x >= area.min.x && place.x <= area.max.x && place.z >= area.min.z && place.z <= area.max.z;
}

} // namespace

TESS_COMPONENT(FT_LandController);

void FT_LandController::Init() {
    AllDataMgr& data = AllDataMgr::getInst();
    for (const auto* records :
         {&data.curUserLandInfoLst, &data.curUserTreasureBoxInfo->curUserLandInfoLst, &data.curPackageUserLandInfoLst})
        for (const Shared<UserLandInfo>& record : *records)
            initCreateLandEntity(record);
}

// An older game kept a land from the box where every one first appeared. The newest gives way.
void FT_LandController::makeRoomForWonLands() {
    // Going from the back tests the newest land while the older ones still stand in its way, so it
    // is the one that moves. An older land is then tested against what is left.
    const std::vector<Shared<UserLandInfo>>& won = AllDataMgr::getInst().curUserTreasureBoxInfo->curUserLandInfoLst;
    for (auto record = won.rbegin(); record != won.rend(); ++record)
        if (LandEntity* land = getLandEntity((*record)->uniqueID))
            makeRoomFor(*land);
}

LandEntity* FT_LandController::initCreateLandEntity(const Shared<UserLandInfo>& userLandInfo) {
    LandEntity* land = instantiateLand(*userLandInfo);
    if (land) {
        land->Init(userLandInfo, true);
        curLandEntityLst.emplace_back(land);
    }
    return land;
}

// Null if the prefab cannot be had or holds no LandEntity, which may sit below the prefab's root;
// callers have to check.
LandEntity* FT_LandController::instantiateLand(const UserLandInfo& record) const {
    const Node* root = ResourcesMgr::getInst().getPrefab("FT_Land/" + record.row().prefabPath, &node());
    return root ? root->getInChildren<LandEntity>() : nullptr;
}

// The place is the one where a preview of the same record starts, before it looks for room.
void FT_LandController::recordDefaultPlace(UserLandInfo& userLandInfo) {
    userLandInfo.position = transformText(defaultPlaceOf(userLandInfo));
    userLandInfo.eurAngle = transformText(Vec3(0));
    userLandInfo.lossySacle = transformText(Vec3(1));
}

void FT_LandController::makeRoomFor(LandEntity& land) {
    // The pose is recorded only after a move. False covers both a land that was clear already and
    // one that found no room, and in either case it stands where it stood.
    if (moveToRoom(land))
        land.IdleLandPos();
    // Which ends the watch of its colliders.
    land.ReSetMaterial();
}

// True only if the land was moved to a clear place. Each candidate is tried by really moving the
// node there, since isClear() judges the land where it stands.
bool FT_LandController::moveToRoom(LandEntity& land) {
    if (land.isClear())
        return false;
    Node& node = land.node();
    const Vec3 wanted = node.position();
    // Rings around the wanted place, the nearest first, until they lie beyond every corner of the area.
    const Bounds& area = CM_BaseCtrl::kPanArea;
    // The longer way to the edge on each axis: with an area from -10 to 20 and a wanted x of 4,
    // the ways are 14 and 16, so 16 counts. The length over both axes then bounds the rings.
    const Vec3 toCorner = glm::max(glm::abs(area.min - wanted), glm::abs(area.max - wanted));
    const float farthest = glm::length(Vec2(toCorner.x, toCorner.z));
    for (int ring = 1; ring * kRoomStep <= farthest; ++ring) {
        const float radius = ring * kRoomStep;
        // The places on a ring lie at most one step apart along its arc. Ring 1 has radius 0.5 and
        // ceil(6.28) = 7 places, ring 2 has radius 1 and ceil(12.57) = 13.
        const int places = static_cast<int>(std::ceil(2 * kPi * radius / kRoomStep));
        for (int index = 0; index < places; ++index) {
            const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(places);
            const Vec3 place = wanted + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
            if (!canBeFramed(place))
                continue;
            node.setPosition(place);
            if (land.isClear())
                return true;
        }
    }
    // The last candidate that was tried has left the node elsewhere, so a failed search has to put
    // it back.
    node.setPosition(wanted);
    return false;
}

LandEntity* FT_LandController::getLandEntity(std::int64_t uniqueId) const {
    const auto found = std::ranges::find(curLandEntityLst, uniqueId, [](const auto& land) { return land->uniqueID(); });
    return found == curLandEntityLst.end() ? nullptr : found->get();
}

void FT_LandController::CreateLandEntity(int id, LandUserType landUserType) {
    // An earlier selection must go first, while cacheUserLandInfo still names its record;
    // CreateLandEntityGo() overwrites that. The selection is gone even if the new land cannot be
    // made.
    dropSelection();
    LandEntity* land = CreateLandEntityGo(id, landUserType);
    if (!land)
        return;
    // A land from the box is the player's from the moment the box opens, as its rarities are, so that a save while it
    // is being placed keeps it: the next start puts it where its preview appeared. A discard gives it up.
    if (landUserType == LandUserType::TreasureSale) {
        // The pose is recorded before the record is handed over. SaveAllLandPos() would not do it,
        // as a preview is not in its list.
        land->IdleLandPos();
        AllDataMgr::getInst().onTreasureRewardLand(cacheUserLandInfo);
    }
    land->onActiveMap(true);
    SelectLandEntity(land);
    FishTankMgr::getInst().TouchController().setTouchEditorState(TouchEditorState::Land);
}

LandEntity* FT_LandController::CreateLandEntityGo(int id, LandUserType landUserType) {
    const Shared<LandInfo> row = ResourcesMgr::getInst().getLandInfo(id);
    if (!row)
        return nullptr;
    const auto record = std::make_shared<UserLandInfo>(row, landUserType);
    LandEntity* land = instantiateLand(*record);
    if (!land)
        return nullptr;

    // Set only once the entity exists, so that a failure above leaves no preview record without a
    // land.
    cacheUserLandInfo = record;
    land->node().setPosition(defaultPlaceOf(*record));
    log::info(">>>>>>>>>>>>>>>>>>>>>>>>");
    land->Init(record);
    // As a new ornament does, it starts where it fits, and it goes back there.
    if (moveToRoom(*land)) {
        // The place that was found becomes the bottom of the stack, which PopMovePos() never
        // removes, so going back cannot lead to the blocked default place.
        land->ClearMoveStack();
        land->PushMovePos();
    }
    camera().setCameraFollow2(land->Tr_Head().position(), kPreviewDistance);
    return land;
}

void FT_LandController::SelectLandEntity(LandEntity* landEntity) {
    if (!landEntity)
        return;
    // This has to come before beginEditing(), which reads the height of selection().
    curLandEntity = landEntity;
    landEntity->updateCurCacheOrnament();
    beginEditing(EditorPanelState::Land);
    camera().setCameraFollow(landEntity->node().position(), kEditingDistance);
}

void FT_LandController::BackCurLandEntity() {
    if (curLandEntity)
        curLandEntity->PopMovePos();
    updateDragUIPos();
}

void FT_LandController::cancelEditor() {
    if (!curLandEntity)
        return;
    BackCurLandEntity();
    // Another land may have taken the earlier place since.
    if (!hasPreview() && !curLandEntity->IsTruePos())
        curLandEntity->takeRecordedPose();
    IdleCurLandEntity();
}

Routine FT_LandController::IdleCurLandEntityCor() {
    if (!curLandEntity)
        co_return;
    // Input stays off through the waits of the show, until finishPlacement() turns it on again;
    // both branches below lead there.
    FishTankMgr::getInst().setUserCanCtrl(false);

    if (hasPreview() && !obtainPreview()) {
        OnDestoyCurLandEntity();
        UIViewMgr::getInst().CloseView(ViewName::EditorPanel);
    } else {
        // The settled place becomes the newest on the stack. After a cancel it also replaces the
        // entry that PopMovePos() took off when it went back there.
        curLandEntity->PushMovePos();
        curLandEntity->ReSetMaterial();
        curLandEntity->IdleLandPos();
        endEditing();
        // The land still counts as a preview here, because its record is cleared only in
        // finishPlacement(), which waits for the show to end.
        if (hasPreview())
            co_await showNewLand();
    }
    finishPlacement();
}

// False leaves the land unobtained, and the caller discards it. A Sale land is bought on its own;
// a land of type None or TreasureSale passes without payment; the other types go to the current
// group, and of those only PackageSale is charged.
bool FT_LandController::obtainPreview() const {
    // A land from the box is free, and was recorded when its preview was made.
    const LandUserType type = cacheUserLandInfo->curLandUserType;
    if (type == LandUserType::Sale) {
        if (!AllDataMgr::getInst().onBuyLandClick(cacheUserLandInfo, GameConfig::isTestFree))
            return false;
        D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::Ornament);
    } else if (type != LandUserType::None && type != LandUserType::TreasureSale) {
        const int groupId = GameMgr::getInst().curPackageGroupId;
        if (groupId == -1) {
            log::error(">>>>>>>>>>>>>>>>>>> 未设置标识！！！！！");
            return false;
        }
        // Payment comes before the record joins the group, so a lack of coins adds nothing. The
        // progress is reported last, when the group already has the land.
        if (type == LandUserType::PackageSale && !payForGroupSlot())
            return false;
        D_OrnamentGroupCtrl::getInst().AddLandInfoLst(cacheUserLandInfo, groupId);
        reportGroupProgress();
    }
    return true;
}

Routine FT_LandController::showNewLand() {
    // From here on the land is found by getLandEntity() and included in saving and in the switches
    // for all lands.
    const Handle<LandEntity> land = curLandEntityLst.emplace_back(curLandEntity);
    beginShow();
    camera().setCameraFollow(land->node().position(), kEditingDistance);
    // The effect plays alone for one second and over the visible model for another; half a second
    // after it ends, the panels change.
    co_await seconds(1);
    land->ModeTr().setActive(true);
    co_await seconds(1);
    endShow(*land);
    co_await seconds(0.5F);

    FishTankMgr::getInst().setIsEditorMode(false);
    camera().setCameraRight();
    UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel, FunctionPanelInfo{});
    UIViewMgr::getInst().CloseView(ViewName::EditorPanel);
    if (!tutorial().IsCompleteGuide(kFirstLandPlacedStep))
        tutorial().OpenGuide(kFirstLandPlacedStep, 0.1F);
}

void FT_LandController::finishPlacement() {
    FishTankMgr& tank = FishTankMgr::getInst();
    // The land has either settled or been destroyed by now, so the fish map and the camera's
    // middle are refreshed with the final set of lands.
    tank.SmallFishController().SmallFishMapWall().refreshMap();
    camera().refreshMiddlePos();
    tank.setUserCanCtrl(true);
    curLandEntity = nullptr;
    cacheUserLandInfo = nullptr;
}

void FT_LandController::OnDestoyCurLandEntity() {
    dropSelection();
    endEditing();
    onDestroyAction();
    returnToCatalogue();
}

void FT_LandController::dropSelection() {
    if (hasPreview()) {
        AllDataMgr::getInst().RemoveLandInfoLst(cacheUserLandInfo);
        // The node goes at once rather than later, so that it is no longer there when
        // CreateLandEntity() looks for room for the next preview.
        curLandEntity->node().destroyNow();
    } else if (curLandEntity) {
        // An owned land is not removed: it returns to its recorded pose, and the drag since then
        // is lost.
        curLandEntity->takeRecordedPose();
        curLandEntity->ReSetMaterial();
    }
    curLandEntity = nullptr;
    cacheUserLandInfo = nullptr;
}

void FT_LandController::SaveAllLandPos() const {
    for (const Handle<LandEntity>& land : curLandEntityLst)
        land->IdleLandPos();
    log::info("》》》》》》》》》》》 save");
}

void FT_LandController::setAllLandEntityMapActive(bool isActive) const {
    for (const Handle<LandEntity>& land : curLandEntityLst)
        land->onActiveMap(isActive);
}

void FT_LandController::activeLandTrigger(bool isActive) const {
    for (const Handle<LandEntity>& land : curLandEntityLst)
        land->activeTouchTrigger(isActive);
}

EntityBase* FT_LandController::selection() const {
    return curLandEntity.get();
}

// It is the height that defaultPlaceOf() gives too, so dragging a land changes only its x and z.
float FT_LandController::dragHeight() const {
    return GameConst::Land_DelatY;
}

} // namespace tess
