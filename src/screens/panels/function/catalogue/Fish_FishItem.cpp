/*
 * Fills a catalogue card from a FishInfo and gives it two ways to obtain the fish: for coins or
 * for a watched ad. Refresh works out the ordinary state from the price, then lets a running ad
 * offer override it. The offer is switched from outside through setIsAdsCreate and ends here once
 * the ad has been watched.
 */
#include "screens/panels/function/catalogue/Fish_FishItem.h"

#include "economy/controllers/D_FishDataCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/panels/function/FunctionTexts.h"
#include "screens/panels/function/RowLook.h"
#include "services/ads/AdManager.h"
#include "world/FishTankMgr.h"

namespace tess {

void Fish_FishItem::Init(const Shared<FishInfo>& info, int index) {
    // Stored first, because the price, the count and the dot's flag are all read through it.
    curFishInfo = info;
    InitTransforn({.id = info->id,
                   .languageNameId = info->languageNameId,
                   .prosperity = info->prosperity,
                   .icon = "Icon/Fish/" + info->iconPath},
                  index);
    bindButton("IconBg/Btn_AdsBuy", &Fish_FishItem::adsCreate);
    addCondition(Needs::Ornament, info->unlock_Ornament);
    addCondition(Needs::Fish, info->unlock_Fish);
    CheckInit();
}

void Fish_FishItem::updateLanguage() {
    FunctionItemBase::updateLanguage();
    // A multiplier of 0.15 is shown as 15. Seven significant digits drop the tail that float
    // arithmetic can leave.
    const float percent = curFishInfo->earningMutiply * 100;
    Txt_Des().setText(localised(FunctionTexts::kFishBonus, fmt::format("{:.7g}", percent)));
}

void Fish_FishItem::Refresh() {
    const State state = refreshPrice(D_FishDataCtrl::getInst().CurFishSalePrice(curFishInfo->priceMutiply));
    // An ad offer wins over every ordinary state, but refreshPrice must still run to update the
    // texts and isInteractable.
    setState(isAdsCreate ? State::FreeByAd : state);
}

void Fish_FishItem::showState(State state) const {
    FunctionItemBase::showState(state);
    // The two buttons take turns: the ad button replaces the buy button during an offer, and the
    // buy button returns with the next state.
    Btn_Buy().node().setActive(state != State::FreeByAd);
    child("IconBg/Btn_AdsBuy").setActive(state == State::FreeByAd);
}

int Fish_FishItem::ownedCount() const {
    return D_FishDataCtrl::getInst().CurFishInfoCount(curFishInfo->id);
}

bool& Fish_FishItem::showDianFlag() const {
    return curFishInfo->showDianFlag;
}

void Fish_FishItem::setIsAdsCreate(bool value) {
    isAdsCreate = value;
    Refresh();
}

void Fish_FishItem::normalCreate() {
    // Before the purchase, which raises the price.
    reportClick(DataPointMgr::Fish_Id_CostNum_indexNum_Click);
    // Tells whether the coins sufficed at the last refresh. With too few, the press ends here and
    // the dot's flag stays as it is.
    if (!isInteractable)
        return;
    if (CheckCondition())
        FishTankMgr::getInst().CreateSmallFish(curFishInfo->id);
    closeDian();
}

void Fish_FishItem::adsCreate() {
    UIViewMgr::getInst().OpenAllUIMask(RowLook::kBuyMaskTime);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::FreeFish_FishId_Ads_Click, curFishInfo->id);
    AdManager::getInst().showRewardedAd(
        *this, AdPlacement::AdsFish, [this] { onAdWatched(); }, std::to_string(curFishInfo->id));
}

void Fish_FishItem::onAdWatched() {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::FreeFish_FishId_Ads_impression, curFishInfo->id);
    FishTankMgr::getInst().CreateSmallFish_ads(curFishInfo->id);
    // Refreshes the card back to its ordinary state before the offer's shared record is cleared.
    setIsAdsCreate(false);
    D_FishDataCtrl::getInst().ClearAdsCreateInfo();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::FreeFish_FishId_Adstoge, curFishInfo->id);
}

} // namespace tess
