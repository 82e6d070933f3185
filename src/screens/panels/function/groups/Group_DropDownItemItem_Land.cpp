/*
 * Fills the land row of an island's list and picks its state: an open ad offer wins over what the
 * player's coins allow. InitItem reads the land table, Refresh derives the state, and showState
 * lets the base draw before it swaps the price for the ad text. A purchase, or a free placement
 * after an ad, goes through createPreview, which hands over to the tank.
 */
#include "screens/panels/function/groups/Group_DropDownItemItem_Land.h"

#include "config/RowOf.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "economy/save/records/UserLandInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "screens/panels/function/FunctionTexts.h"
#include "screens/panels/function/LandPreview.h"
#include "services/ads/AdManager.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"

namespace tess {

Group_DropDownItemItem::Item Group_DropDownItemItem_Land::InitItem() {
    const LandInfo& land = rowOf(ResourcesMgr::getInst().landData, itemInfo.dropItemId);
    child<Image>("bg/Des/Img_Des").setSprite("UI/Icon/fish");
    child<Text>("bg/Des/Txt_Des").setText(std::to_string(land.provide_FishCount));
    child("bg/Des/Unit_Land").setActive(true);
    return {land.languageNameId, land.prosperity, land.sizeType, "Icon/Land/" + land.iconPath};
}

void Group_DropDownItemItem_Land::Refresh() {
    showDian(!IsBuyItem() &&
             D_RedPointDataCtrl::getInst().isOrnamentGroupRed(itemInfo.ornamentGroupId, itemInfo.orderIndex));
    setState(isAdsCreate ? adState() : stateByCoins());
}

void Group_DropDownItemItem_Land::showState() const {
    Group_DropDownItemItem::showState();
    if (isOffered(curState))
        showInPlaceOfPrice(localised(isPlayAds ? FunctionTexts::kFree : FunctionTexts::kAdNotWatched));
}

void Group_DropDownItemItem_Land::createPreview(bool isFree) {
    // The callback is stored before the preview starts, so it is in place when a free placement
    // finishes. A paid preview leaves it untouched.
    if (isFree)
        FishTankMgr::getInst().LandController().onLandAdsBuyOverAction = adsBuyOverAction();
    previewLand(itemInfo.dropItemId, isFree ? LandUserType::PackageSale_Ads : LandUserType::PackageSale);
}

void Group_DropDownItemItem_Land::adsClick() {
    AdManager::getInst().showRewardedAd(*this, {}, [this] { onAdWatched(); });
}

} // namespace tess
