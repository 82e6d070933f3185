/*
 * Builds well-stocked tanks by editing the player's data directly and then loading the scene
 * again. The public functions wait for the tank, change lands, groups and fish in the data, and
 * call reload() once for all of it. Catalogue ornaments are the exception: they are placed on land
 * entities, so fillTank() adds them after the reload. Waits go through waitFor(), which refuses
 * when the driver gives up.
 */
#include "play/FullTank.h"

#include "economy/AllDataMgr.h"
#include "economy/UserOrnamentGroupEditorData.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/ui/ViewBase.h"
#include "play/Commands.h"
#include "play/Driver.h"
#include "world/FishTankMgr.h"
#include "world/fish/FT_SmallFishController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"

#include <limits>

namespace tess {
namespace {

constexpr std::size_t kCatalogueOrnaments = 200;
// Bounds the dealing at 400 turns, since a turn whose ornament fits nowhere adds nothing.
constexpr std::size_t kMostTries = 2 * kCatalogueOrnaments;
constexpr int kLastCatalogueLand = 1000;
constexpr int kLastCatalogueOrnament = 60000;
constexpr double kBoxFlightSeconds = 3;
constexpr int kStandsOnLand = 1;
constexpr int kAll = std::numeric_limits<int>::max();

AllDataMgr& data() {
    return AllDataMgr::getInst();
}

ResourcesMgr& tables() {
    return ResourcesMgr::getInst();
}

Shared<UserLandInfo> landAtItsDefaultPlace(int id, LandUserType type) {
    auto land = std::make_shared<UserLandInfo>(tables().getLandInfo(id), type);
    FT_LandController::recordDefaultPlace(*land);
    return land;
}

UserOrnamentGroupInfo& unlockWithItsLand(const OrnamentGroupInfo& row) {
    D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    UserOrnamentGroupInfo& group = *groups.getUserOrnamentGroupInfo(row.id);
    group.isUnLock = true;
    // A group that has its land keeps it, so calling this again adds no second one.
    if (!group.IsUnLockLand())
        groups.AddLandInfoLst(landAtItsDefaultPlace(row.LandId, LandUserType::PackageSale), row.id);
    return group;
}

void completeGroup(const OrnamentGroupInfo& row) {
    D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    // The land comes first, because the ornaments below take their uniqueLandID from the group.
    UserOrnamentGroupInfo& group = unlockWithItsLand(row);

    const UserOrnamentGroupEditorData layout = UserOrnamentGroupEditorData::load(row.editorDataId).value();
    int slot = UserOrnamentGroupInfo::kLandSlot;
    for (const Shared<UserOrnamentInfo>& planned : layout.userOrnamentInfoLst) {
        // The slot moves on for an ornament the player already has too, which keeps slots in step
        // with the layout. The first planned ornament belongs to the slot after kLandSlot.
        if (group.IsBuyCurOrnamentOrder(++slot))
            continue;
        auto ornament = std::make_shared<UserOrnamentInfo>(planned->curOrnamentInfo, OrnamentUserType::PackageSale);
        ornament->localPosition = planned->localPosition;
        ornament->localEurAngle = planned->localEurAngle;
        ornament->lossySacle = planned->lossySacle;
        ornament->idleIndex = kStandsOnLand;
        ornament->uniqueLandID = group.cacheLandUniqueId;
        groups.AddOrnamentInfoLst(ornament, row.id, slot);
    }
}

void completeGroups(int count) {
    for (const auto& row : tables().getOrnamentGroupInfoLst())
        if (count-- > 0)
            completeGroup(*row);
}

void addCatalogueLands() {
    D_LandDataCtrl& lands = D_LandDataCtrl::getInst();
    for (const auto& row : tables().getLandInfoLst())
        if (row->id <= kLastCatalogueLand && !lands.HaveUserLand(row->id))
            lands.AddLandInfoLst(landAtItsDefaultPlace(row->id, LandUserType::Sale));
}

void addFish(int id) {
    D_FishDataCtrl::getInst().AddFishInfoLst(
        std::make_shared<UserFishInfo>(tables().getFishInfo(id), UserFishType::Normal));
}

void replaceSmallFish(int count, int speciesCount) {
    std::vector<int> species;
    // Takes the first species in table order, leaving out huge ones and the guide's fish.
    for (const auto& row : tables().getFishInfoLst())
        if (!row->isHuge() && row->id != FT_SmallFishController::kGuideFishId && std::ssize(species) < speciesCount)
            species.push_back(row->id);
    // Huge fish stay; only the small ones make way.
    std::erase_if(data().curUserFishInfoLst, [](const auto& fish) { return !fish->row().isHuge(); });
    for (int i = 0; i < count; ++i)
        addFish(species.at(i % species.size()));
}

void addHugeFish() {
    for (const auto& row : tables().getFishInfoLst())
        if (row->isHuge() && !D_FishDataCtrl::getInst().HaveUserFish(row->id))
            addFish(row->id);
}

bool isLarge(const Shared<OrnamentInfo>& row) {
    return row->OrnamentSizeType() > OrnamentSizeType::Middle;
}

/// Deals out one of each kind, and then more of the smaller ones, over the catalogue's lands in turn. The lands of
/// groups take only what those have no room for.
void addCatalogueOrnaments() {
    // A copy of the list, as kinds are struck from it below.
    auto kinds = tables().getOrnamentInfoLst();
    std::erase_if(kinds, [](const auto& row) { return row->id > kLastCatalogueOrnament; });
    const FishTankMgr& tank = FishTankMgr::getInst();
    std::vector<Handle<LandEntity>> lands = tank.LandController().CurLandEntityLst();
    // Catalogue lands move to the front and ofGroups marks where the groups' lands begin, so that
    // any_of() below reaches those last.
    const auto ofGroups = std::stable_partition(lands.begin(), lands.end(), [](Handle<LandEntity> land) {
        return land->CurUserLandInfo()->row().id <= kLastCatalogueLand;
    });

    for (std::size_t turn = 0; turn < kMostTries && data().curUserOrnamentInfoLst.size() < kCatalogueOrnaments;
         ++turn) {
        // Every kind has had its turn, so the large ones drop out. With ten kinds, four of them
        // large, turn 10 goes on at index 10 % 6 = 4 of the remaining six. The turn has then
        // passed the size, so this happens once.
        if (turn == kinds.size())
            std::erase_if(kinds, isLarge);
        const auto ornament =
            std::make_shared<UserOrnamentInfo>(kinds[turn % kinds.size()]->getCopyInfo(), OrnamentUserType::Sale);
        // Moves only the catalogue lands, of which there must be at least one. For lands A, B, C
        // and a group's G, the first turn tries B, C, A, G and the next C, A, B, G.
        std::rotate(lands.begin(), lands.begin() + 1, ofGroups);
        const auto takesIt = [&](Handle<LandEntity> land) {
            return tank.OrnamentController().placeOnFreeCells(ornament, *land);
        };
        // Stops at the first land that takes the ornament, and only then does it join the player's
        // data. If none does, it is dropped.
        if (std::ranges::any_of(lands, takesIt))
            D_OrnamentDataCtrl::getInst().AddOrnamentInfo(ornament);
    }
}

void waitFor(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
    // False means that 30 s of game time have passed or that the game has ended.
    if (!driver.runUntil(condition))
        refuse("waited in vain for {}", what);
}

void waitForTank(Driver& driver) {
    waitFor(driver, "the tank", [] {
        return GameMgr::getInst().IsLoadedFishTankMagr() && !UIViewMgr::getInst().IsAcitveView(ViewName::LoadingPanel);
    });
}

void reload(Driver& driver) {
    data().InitDataCtrl();
    GameMgr& game = GameMgr::getInst();
    // Cleared before loading, so that the wait below is for the new scene and is not met by a flag
    // left from the old one.
    game.setIsLoadedFishTankMagr(false);
    game.loadGameScene();
    waitFor(driver, "the scene", [&] { return game.IsLoadedFishTankMagr(); });
    enterTank(driver);
    waitFor(driver, "the fish", [] { return !FishTankMgr::getInst().SmallFishController().isLoading(); });
}

} // namespace

void enterTank(Driver& driver) {
    waitFor(driver, "the scene", [] { return GameMgr::getInst().IsLoadedFishTankMagr(); });
    // The queue is emptied before the popouts are released, so that no callback waiting in it can
    // follow them.
    GameMgr::getInst().cachePopoutCallBackQueue = {};
    for (const std::string_view greeting : {ViewName::MS_TreasureBoxPopout, ViewName::OfflinePanel,
                                            ViewName::MS_GiftNovicePopout, ViewName::MS_GiftAdvancePopout})
        if (auto* view = UIViewMgr::getInst().getView<ViewBase>(greeting))
            view->onReleaseView();
    waitForTank(driver);
}

void fillTank(Driver& driver, int fish) {
    waitForTank(driver);
    completeGroups(kAll);
    addCatalogueLands();
    // A box in any other state is left as it is.
    if (data().curUserTreasureBoxInfo->state == TreasureBoxState::None)
        data().curUserTreasureBoxInfo->IdleTreasureBoxLand();
    replaceSmallFish(fish, kAll);
    addHugeFish();
    // One reload shows all the changes above, and creates the land entities on which the ornaments
    // are then placed.
    reload(driver);
    addCatalogueOrnaments();
    // A new box is still flying in, and the player has no control until it has landed.
    driver.runSeconds(kBoxFlightSeconds);
}

void giveEveryLand(Driver& driver) {
    waitForTank(driver);
    // Unlocks each group and gives it its land, but unlike completeGroup() adds no ornaments.
    for (const auto& row : tables().getOrnamentGroupInfoLst())
        unlockWithItsLand(*row);
    addCatalogueLands();
    reload(driver);
}

void furnishIslands(Driver& driver, int islands, int fish, int species) {
    waitForTank(driver);
    completeGroups(islands);
    replaceSmallFish(fish, species);
    reload(driver);
}

} // namespace tess
