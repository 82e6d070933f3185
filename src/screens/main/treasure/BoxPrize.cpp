/*
 * Names, pictures and hands over what a treasure box held. Each job has one overload for a bundle
 * of items and one for a rarity, whose typeIndex decides between land and ornament. The present
 * functions go through the reward manager's tips or the editor, while the grantAtOnce functions
 * write records and place entities directly.
 */
#include "screens/main/treasure/BoxPrize.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/rewards/AllRewardMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/MainScene.h"
#include "screens/panels/shop/BundleItem.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/treasure/FT_TreasureBoxController.h"

#include <algorithm>

namespace tess::BoxPrize {
namespace {

constexpr int kDiamondsText = 4519;
constexpr int kLandText = 93208;
constexpr int kOrnamentText = 93209;

// Null for a rarity of another type, so callers can try landOf and ornamentOf in turn without
// looking at typeIndex themselves.
Shared<LandInfo> landOf(const BoxRewardInfo& rarity) {
    return rarity.typeIndex == BoxRewardInfo::kLand ? ResourcesMgr::getInst().getLandInfo(rarity.id) : nullptr;
}

Shared<OrnamentInfo> ornamentOf(const BoxRewardInfo& rarity) {
    return rarity.typeIndex == BoxRewardInfo::kOrnament ? ResourcesMgr::getInst().getOrnamentInfo(rarity.id) : nullptr;
}

void showEditor() {
    MainScene::close(false);
    UIViewMgr::getInst().OpenPanel(ViewName::EditorPanel);
}

} // namespace

Look lookOf(const RewardInfo& items) {
    Look look;
    // Each item overwrites the look, so the last one of a bundle is shown, and an empty bundle
    // leaves both strings empty.
    for (const BundleItem& item : BundleItem::allOf(items))
        look = {item.isDiamond() ? localised(kDiamondsText, item.count) : item.noun(), item.icon()};
    return look;
}

Look lookOf(const BoxRewardInfo& rarity) {
    if (const auto land = landOf(rarity))
        return {localised(kLandText, localised(land->languageNameId)), "Icon/Land/" + land->iconPath};
    if (const auto ornament = ornamentOf(rarity))
        return {localised(kOrnamentText, localised(ornament->languageNameId)), "Icon/Ornament/" + ornament->modePath};
    return {};
}

void present(const RewardInfo& items) {
    bool heldCoins = false;
    for (const BundleItem& item : BundleItem::allOf(items)) {
        const UserKnapsackInfo stack(item.row, item.count);
        if (stack.KnapsackType() == KnapsackType::Immediately) {
            AllRewardMgr::getInst().showCheckTips(stack, RewardPanelType::MainScene);
            heldCoins = true;
        }
    }
    // Reached only by a bundle without an Immediately stack, which is then passed on whole and not
    // stack by stack.
    if (!heldCoins) {
        AllRewardMgr::getInst().GetRewardPopoutEvent(items, ShowUseKanpsackType::Tips);
        announce(EventConst::onSelfDiamondUpdateEvent);
    }
}

void present(const BoxRewardInfo& rarity) {
    FishTankMgr& tank = FishTankMgr::getInst();
    // A land opens the editor first and is created in it. An ornament is created first, so that a
    // failure leaves the main scene open and shows no editor.
    if (rarity.typeIndex == BoxRewardInfo::kLand) {
        showEditor();
        tank.LandController().CreateLandEntity(rarity.id, LandUserType::TreasureSale);
        tank.setIsEditorMode(true);
    } else if (rarity.typeIndex == BoxRewardInfo::kOrnament &&
               tank.OrnamentController().CreateOrnamentEntity(rarity.id, OrnamentUserType::TreasureSale)) {
        showEditor();
    }
}

void grantAtOnce(const RewardInfo& items) {
    for (const auto& [id, count] : items.curKnapsackIdsDic)
        AllRewardMgr::getInst().onUseKnapsackEvent(id, count, ShowUseKanpsackType::None);
    // Announced once, after the whole bundle has been used, so listeners see the final amounts.
    announce(EventConst::onSelfDiamondUpdateEvent);
}

void grantAtOnce(const BoxRewardInfo& rarity) {
    const FishTankMgr& tank = FishTankMgr::getInst();
    if (const auto row = landOf(rarity)) {
        const auto land = std::make_shared<UserLandInfo>(row, LandUserType::TreasureSale);
        // The default place is written into the record before AllDataMgr receives it and before an
        // entity is built from it.
        FT_LandController::recordDefaultPlace(*land);
        AllDataMgr::getInst().onTreasureRewardLand(land);
        // Room is made only around an entity that exists. Without one the land still counts as the
        // player's, as it was recorded above.
        if (LandEntity* entity = tank.LandController().initCreateLandEntity(land))
            FT_LandController::makeRoomFor(*entity);
    }
    if (const auto row = ornamentOf(rarity)) {
        const auto ornament = std::make_shared<UserOrnamentInfo>(row, OrnamentUserType::TreasureSale);
        const auto& lands = tank.LandController().CurLandEntityLst();
        // Owned and shown agree: where no land has room, the box keeps it, as it does for one put back in the editor.
        if (std::ranges::any_of(lands, [&](const Handle<LandEntity>& land) {
                // The search ends at the first land that takes the ornament, so later ones are not
                // tried. Empty handles are skipped, and with no land at all the rarity is held
                // back.
                return land && tank.OrnamentController().placeOnFreeCells(ornament, *land);
            }))
            AllDataMgr::getInst().onTreasureRewardOranment(ornament);
        else
            tank.TreasureBoxController().holdRarityBack(rarity);
    }
}

} // namespace tess::BoxPrize
