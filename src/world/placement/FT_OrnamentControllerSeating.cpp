// Where ornaments come to stand without the player's hand: at the start, as a preview, and when a support is gone.

#include "economy/AllDataMgr.h"
#include "economy/UserOrnamentGroupEditorData.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/LayersConst.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/LandEntityTouch.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/RoomMaker.h"
#include "world/treasure/FT_TreasureBoxController.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace tess {
namespace {

std::string templateOf(const OrnamentInfo& row) {
    constexpr std::array kFolders{"", "Plant", "Stone", "Rock", "Treasures", "Special", "Group"};
    const bool isKnown = row.ornamentType >= 0 && row.ornamentType < std::ssize(kFolders);
    return fmt::format("FT_Ornament/{}/Or_Entity_{}", isKnown ? kFolders[row.ornamentType] : "", row.id);
}

FT_LandController& lands() {
    return FishTankMgr::getInst().LandController();
}

std::vector<LandEntity*> landsWithCells() {
    std::vector<LandEntity*> found;
    for (const Handle<LandEntity>& land : lands().CurLandEntityLst())
        if (land->ornamentPosItemLstCount() > 0)
            found.push_back(land.get());
    return found;
}

OrnamentPosItem* anyLandCell() {
    const std::vector<LandEntity*> candidates = landsWithCells();
    if (candidates.empty())
        return nullptr;
    return candidates[rng().range(0, static_cast<int>(candidates.size()))]->getRandomPos(Vec3(0));
}

/// A cell of the land in the left half of the screen, which the function panel leaves free, or else in the middle.
OrnamentPosItem* cellInView() {
    const glm::ivec2 screen = platform().screenSize();
    for (const int x : {screen.x / 4, screen.x / 2}) {
        const Ray ray = GameMgr::getInst().Camera3D().screenPointToRay(Vec2(x, screen.y / 2));
        if (const auto hit = physics::raycast(ray, physics::kUnlimited, LayersConst::getOpenLayer(LayersConst::Land))) {
            const auto* touch = hit->node->get<LandEntityTouch>();
            return touch ? touch->CurLandEntity()->getRandomPos(hit->point) : nullptr;
        }
    }
    return nullptr;
}

void standOn(OrnamentEntity& ornament, const OrnamentPosItem& cell) {
    ornament.node().setPosition(cell.node().position());
    ornament.settleOn(*cell.OrginParent(), true);
    ornament.recordOrnaments();
}

void standIn(OrnamentEntity& ornament, const OrnamentEntity::Room& room) {
    ornament.moveInto(room);
    standOn(ornament, *room.cell);
}

std::vector<LandEntity*> landsNearestFirst(Vec3 point) {
    std::vector<LandEntity*> candidates = landsWithCells();
    std::ranges::stable_sort(candidates, {},
                             [&](const auto* land) { return glm::distance(land->node().position(), point); });
    return candidates;
}

/// The room nearest to a point on the nearest land that has one. Where no land has, the nearest on the decks of the
/// nearest land whose decks have one. Empty in a tank without room.
std::optional<OrnamentEntity::Room> roomNear(const OrnamentEntity& ornament, Vec3 point) {
    const std::vector<LandEntity*> lands = landsNearestFirst(point);
    for (const LandEntity* land : lands)
        if (const auto room = ornament.findRoom(*land->MapEntity(), point))
            return room;
    for (const LandEntity* land : lands)
        if (const auto room = RoomMaker::roomOnDecks(ornament, *land, point))
            return room;
    return std::nullopt;
}

/// In a tank without room the ornament shares cells, rather than go missing.
void seatNear(OrnamentEntity& ornament, Vec3 point) {
    ornament.releaseCells();
    if (const auto room = roomNear(ornament, point))
        standIn(ornament, *room);
    else if (const std::vector<LandEntity*> full = landsNearestFirst(point); !full.empty())
        standOn(ornament, *full.front()->MapEntity()->getRandomOrnamentPosItem());
}

/// A rarity from the box whose preview the player never confirmed, as the game was left while it waited: its record
/// holds no pose.
bool isUnconfirmedPrize(const Shared<UserOrnamentInfo>& record) {
    return record->curOrnamentUserType == OrnamentUserType::TreasureSale && record->localPosition.empty();
}

BoxRewardInfo prizeOf(const UserOrnamentInfo& record) {
    return {.typeIndex = BoxRewardInfo::kOrnament, .id = record.row().id};
}

/// The group's land, if it stands in the tank. A damaged save may lack the land's slot.
LandEntity* landOf(const UserOrnamentGroupInfo& group) {
    const auto slot = group.curOrnamentGroupBuyDic.find(UserOrnamentGroupInfo::kLandSlot);
    return slot == group.curOrnamentGroupBuyDic.end() ? nullptr : lands().getLandEntity(slot->second);
}

SharedList<UserOrnamentInfo> layoutOf(const UserOrnamentGroupInfo& group) {
    const auto layout = UserOrnamentGroupEditorData::load(group.curOrnamentGroupInfo->editorDataId);
    return layout ? layout->userOrnamentInfoLst : SharedList<UserOrnamentInfo>();
}

/// The entry of a group's layout for the next ornament of an id that the group buys.
Shared<UserOrnamentInfo> nextLayoutEntry(const SharedList<UserOrnamentInfo>& layout, const UserOrnamentGroupInfo& group,
                                         int id) {
    auto toSkip = std::ranges::count(group.cacheIdLst, id);
    for (const Shared<UserOrnamentInfo>& entry : layout)
        if (entry->row().id == id && toSkip-- == 0)
            return entry;
    return nullptr;
}

/// The group whose slot a preview is bought for, which its confirm reads as well.
Shared<UserOrnamentGroupInfo> groupOfPreview(const UserOrnamentInfo& record) {
    const OrnamentUserType type = record.curOrnamentUserType;
    if (type != OrnamentUserType::PackageSale && type != OrnamentUserType::PackageSale_Ads)
        return nullptr;
    return D_OrnamentGroupCtrl::getInst().getUserOrnamentGroupInfo(GameMgr::getInst().curPackageGroupId);
}

/// What RoomMaker needs to know of every land with cells, and of the island on it: its own pieces, and the layout of
/// the island where room is made. A land of no island has no layout and nothing of its own.
std::vector<RoomMaker::Island> islandsOfTheTank(const LandEntity* home) {
    std::vector<RoomMaker::Island> tank;
    for (LandEntity* land : landsWithCells())
        tank.push_back({.land = land});
    for (const Shared<UserOrnamentGroupInfo>& group : AllDataMgr::getInst().curUserOrnamentGroupInfoLst) {
        const LandEntity* land = landOf(*group);
        const auto island = std::ranges::find(tank, land, &RoomMaker::Island::land);
        if (island == tank.end())
            continue;
        if (land == home)
            island->layout = layoutOf(*group);
        for (const auto& [slot, uniqueID] : group->curOrnamentGroupBuyDic)
            if (slot != UserOrnamentGroupInfo::kLandSlot && uniqueID != 0)
                island->own.insert(uniqueID);
    }
    return tank;
}

} // namespace

void FT_OrnamentController::Init() {
    AllDataMgr& data = AllDataMgr::getInst();
    SharedList<UserOrnamentInfo> pending;
    for (const auto* records : {&data.curUserOrnamentInfoLst, &data.curUserTreasureBoxInfo->curUserOrnamentInfoLst,
                                &data.curPackageUserOrnamentInfoLst})
        pending.insert(pending.end(), records->begin(), records->end());
    // Rarities that were never confirmed are seated last, on what the others leave.
    SharedList<UserOrnamentInfo> prizes;
    std::ranges::copy_if(pending, std::back_inserter(prizes), isUnconfirmedPrize);
    std::erase_if(pending, isUnconfirmedPrize);

    while (true) {
        while (std::erase_if(pending, [this](const auto& record) { return buildOnSupport(record); }) > 0) {
        }
        if (pending.empty())
            break;

        // The rest have no support. The lowest of a stack gets a new one, and those above it follow.
        auto lowest = std::ranges::find_if(pending, [&](const auto& record) {
            return std::ranges::none_of(pending,
                                        [&](const auto& other) { return other->uniqueID == record->uniqueLandID; });
        });
        if (lowest == pending.end())
            lowest = pending.begin();
        buildOnFreeCells(*lowest);
        pending.erase(lowest);
    }
    for (const Shared<UserOrnamentInfo>& prize : prizes)
        buildOnFreeCells(prize);
}

bool FT_OrnamentController::buildOnSupport(const Shared<UserOrnamentInfo>& record) {
    EntityBase* support = record->localPosition.empty() ? nullptr : findSupport(record->uniqueLandID);
    if (!support)
        return false;
    if (OrnamentEntity* ornament = CreateOrnamentEntityGo(record, support->node())) {
        curOrnamentEntityLst.emplace_back(ornament);
        if (support->MapEntity())
            ornament->setOrnamentPos(*support->MapEntity());
    }
    return true;
}

void FT_OrnamentController::buildOnFreeCells(const Shared<UserOrnamentInfo>& record) {
    const OrnamentPosItem* cell = anyLandCell();
    OrnamentEntity* ornament = cell ? CreateOrnamentEntityGo(record, node()) : nullptr;
    if (!ornament)
        return;
    // Such a prize shares no cells: where none are free, the box takes it back, as the no-room note told the player.
    // Only the rarity that the box gave last can go back, and any other is seated as before, rather than the box hold
    // back one that the player has had.
    const Vec3 point = cell->node().position();
    if (isUnconfirmedPrize(record) && !roomNear(*ornament, point) &&
        FishTankMgr::getInst().TreasureBoxController().holdRarityBack(prizeOf(*record))) {
        ornament->DestoryThis();
        return;
    }
    curOrnamentEntityLst.emplace_back(ornament);
    seatNear(*ornament, point);
}

EntityBase* FT_OrnamentController::findSupport(std::int64_t uniqueID) const {
    if (LandEntity* land = lands().getLandEntity(uniqueID))
        return land;
    const auto found =
        std::ranges::find(curOrnamentEntityLst, uniqueID, [](const auto& other) { return other->uniqueID(); });
    return found == curOrnamentEntityLst.end() ? nullptr : found->get();
}

OrnamentEntity* FT_OrnamentController::CreateOrnamentEntityGo(const Shared<UserOrnamentInfo>& record, Node& parent) {
    const Node* root = ResourcesMgr::getInst().getPrefab(templateOf(record->row()), &parent);
    if (!root)
        return nullptr;
    auto& ornament = root->require<OrnamentEntity>();
    ornament.Init(record, true);
    return &ornament;
}

OrnamentEntity* FT_OrnamentController::createNew(int id, OrnamentUserType type) const {
    const Shared<OrnamentInfo> row = ResourcesMgr::getInst().getOrnamentInfo(id);
    return row ? CreateOrnamentEntityGo(std::make_shared<UserOrnamentInfo>(row, type), node()) : nullptr;
}

bool FT_OrnamentController::CreateOrnamentEntity(int id, OrnamentUserType type) {
    dropSelection();
    const OrnamentPosItem* cell = cellInView();
    if (!cell)
        cell = anyLandCell();
    OrnamentEntity* preview = cell ? createNew(id, type) : nullptr;
    if (!preview)
        return false;

    if (const auto room = roomNear(*preview, cell->node().position()))
        preview->moveInto(*room);
    else
        preview->node().setPosition(cell->node().position());
    editPreview(*preview);
    return true;
}

bool FT_OrnamentController::CreateGroupOrnamentEntity(int id, OrnamentUserType type) {
    const auto group = D_OrnamentGroupCtrl::getInst().getUserOrnamentGroupInfo(GameMgr::getInst().curPackageGroupId);
    const LandEntity* land = group ? landOf(*group) : nullptr;
    const Shared<UserOrnamentInfo> entry = land ? nextLayoutEntry(layoutOf(*group), *group, id) : nullptr;
    if (!entry)
        return CreateOrnamentEntity(id, type);

    dropSelection();
    OrnamentEntity* preview = createNew(id, type);
    if (!preview)
        return false;
    preview->node().setParent(&land->node());
    preview->takePose(*entry);
    // Where the player has put something else, it starts in the nearest room.
    if (const auto room = RoomMaker::roomOn(*preview, *land, preview->node().position()))
        preview->moveInto(*room);
    editPreview(*preview);
    return true;
}

void FT_OrnamentController::destroySelection() {
    const std::vector<OrnamentEntity*> riders = curOrnamentEntity->riders();
    const Vec3 place = curOrnamentEntity->node().position();
    for (const OrnamentEntity* rider : riders)
        rider->node().setParent(&node());

    std::erase(curOrnamentEntityLst, curOrnamentEntity);
    if (hasPreview() && noRoom && noRoom->isKeptByTheBox)
        FishTankMgr::getInst().TreasureBoxController().holdRarityBack(prizeOf(*cacheUserOrnamentInfo));
    curOrnamentEntity->DestoryThis();
    for (OrnamentEntity* rider : riders)
        seatNear(*rider, {rider->node().position().x, place.y, rider->node().position().z});
    // A preview that is not kept changes nothing.
    if (madeRoom)
        std::exchange(madeRoom, std::nullopt)->undo();
}

void FT_OrnamentController::CreateOrnamentTest(int id, OrnamentPosItem& cell, OrnamentUserType type) {
    OrnamentEntity* ornament = createNew(id, type);
    if (!ornament)
        return;
    if (type == OrnamentUserType::Sale)
        AllDataMgr::getInst().onBuyOrnamentClick(ornament->CurUserOrnamentInfo(), 0, true);
    curOrnamentEntityLst.emplace_back(ornament);
    standOn(*ornament, cell);
}

bool FT_OrnamentController::placeOnFreeCells(const Shared<UserOrnamentInfo>& record, LandEntity& land) {
    const OrnamentPosItem* wish = land.getRandomPos(Vec3(0));
    OrnamentEntity* ornament = wish ? CreateOrnamentEntityGo(record, node()) : nullptr;
    if (!ornament)
        return false;
    const auto room = ornament->findRoom(*land.MapEntity(), wish->node().position());
    if (!room) {
        ornament->node().destroyNow();
        return false;
    }
    curOrnamentEntityLst.emplace_back(ornament);
    standIn(*ornament, *room);
    return true;
}

LandEntity* FT_OrnamentController::islandLandOf(const OrnamentEntity& preview) const {
    const Shared<UserOrnamentGroupInfo> group = groupOfPreview(*preview.CurUserOrnamentInfo());
    return group ? landOf(*group) : nullptr;
}

std::optional<FT_OrnamentController::NoRoom> FT_OrnamentController::findNoRoom(OrnamentEntity& preview) const {
    LandEntity* island = islandLandOf(preview);
    const auto hasRoom = [&preview](LandEntity* land) { return RoomMaker::hasRoom(preview, *land); };
    const bool fitsElsewhere = std::ranges::any_of(landsWithCells(), hasRoom);
    if (island ? hasRoom(island) : fitsElsewhere)
        return std::nullopt;
    std::optional<RoomMaker> maker = roomMakerFor(preview);
    const bool canBeMade = maker && maker->canMakeRoom();
    const bool isPrize = preview.CurUserOrnamentInfo()->curOrnamentUserType == OrnamentUserType::TreasureSale;
    return NoRoom{.isIslandsOwn = island != nullptr,
                  .fitsElsewhere = fitsElsewhere,
                  .canBeMade = canBeMade,
                  .isKeptByTheBox = isPrize && !canBeMade};
}

// One of an island's own makes room on its island; any other on every land, the nearest to it first.
std::optional<RoomMaker> FT_OrnamentController::roomMakerFor(OrnamentEntity& preview) const {
    const Shared<UserOrnamentGroupInfo> group = groupOfPreview(*preview.CurUserOrnamentInfo());
    LandEntity* land = group ? landOf(*group) : nullptr;
    std::vector<RoomMaker::Island> tank = islandsOfTheTank(land);
    if (tank.empty())
        return std::nullopt;
    const auto island = std::ranges::find(tank, land, &RoomMaker::Island::land);
    if (!land || island == tank.end())
        return RoomMaker(preview, std::move(tank), nullptr, nullptr);
    const Shared<UserOrnamentInfo> spot =
        nextLayoutEntry(island->layout, *group, preview.CurUserOrnamentInfo()->row().id);
    return RoomMaker(preview, std::move(tank), land, spot.get());
}

} // namespace tess
