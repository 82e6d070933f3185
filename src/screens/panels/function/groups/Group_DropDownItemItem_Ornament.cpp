/*
 * Runs an ornament row through buying with coins, waiting for the land, or a free placement earned
 * with an ad. Refresh works out the state and showState swaps the buttons to match. On the ad path
 * adsClick leads to placeAfterAd, which lets the base handle the watched ad and, after a short
 * delay, confirms the preview through the editor panel. The flags isAdsCreate and isPlayAds carry
 * the offer between these steps.
 */
#include "screens/panels/function/groups/Group_DropDownItemItem_Ornament.h"

#include "config/RowOf.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/panels/editor/EditorPanel.h"
#include "services/ads/AdManager.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_OrnamentController.h"

namespace tess {
namespace {

constexpr float kAdMaskTime = 0.5F;
// Shorter than kAdMaskTime, so the confirmation at 0.3 s falls while the 0.5 s mask is still up.
constexpr float kConfirmDelay = 0.3F;

} // namespace

Group_DropDownItemItem::Item Group_DropDownItemItem_Ornament::InitItem() {
    bindButton("bg/Btn_AdsBuy", [this] { onBuyBtnClick(kAdMaskTime); });
    child("bg/Des/Unit_Ornament").setActive(true);
    const OrnamentInfo& ornament = rowOf(ResourcesMgr::getInst().ornamentData, itemInfo.dropItemId);
    return {ornament.languageNameId, ornament.prosperity, ornament.ornamentSizeType,
            "Icon/Ornament/" + ornament.modePath};
}

void Group_DropDownItemItem_Ornament::onRegisterEvent() {
    const BigInt earning = D_OrnamentGroupCtrl::getInst().getCurOrnamentGroupOrnamentEarning(itemInfo.ornamentGroupId,
                                                                                             itemInfo.orderIndex);
    child<Text>("bg/Des/Txt_Des").setText(BigUnit::getUnitMorePointString(earning));
    Group_DropDownItemItem::onRegisterEvent();
}

void Group_DropDownItemItem_Ornament::Refresh() {
    D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    State state = stateByCoins();
    // A bought slot keeps its state even if the land check fails. For the others a missing land
    // outranks the price, so a row the player could afford still shows NeedsLand.
    if (state != State::Bought && !groups.isUnLockPreOrnament(itemInfo.ornamentGroupId))
        state = State::NeedsLand;

    // Coins that suffice end an unwatched offer, both here and in the controller. Once the ad is
    // watched, isPlayAds keeps the offer, so a player who then grows rich does not lose the free
    // item.
    if (isAdsCreate && state == State::Buyable && !isPlayAds) {
        isAdsCreate = false;
        groups.ClearAdsCreateInfo();
    }
    if (isAdsCreate)
        state = adState();
    showDian(state == State::Buyable || isOffered(state));
    setState(state);
}

void Group_DropDownItemItem_Ornament::showState() const {
    Group_DropDownItemItem::showState();
    const bool needsLand = curState == State::NeedsLand;
    Btn_Buy().node().setActive(!isOffered(curState));
    child("bg/Btn_AdsBuy").setActive(isOffered(curState));
    child("bg/Btn_AdsBuy/Text/Image").setActive(curState == State::AdOffered);
    child("bg/Btn_Buy/Txt_Price").setActive(!needsLand);

    auto& condition = child<Text>("bg/Btn_Buy/Condition/condition");
    condition.node().setActive(needsLand);
    // The land is looked up just in this state, and since it is missing then, the count is a fixed
    // 0/1.
    if (needsLand) {
        const int landId = userOrnamentGroupInfo->curOrnamentGroupInfo->LandId;
        const LandInfo& land = rowOf(ResourcesMgr::getInst().landData, landId);
        condition.setText(fmt::format("{}(0/1)", localised(land.languageNameId)));
    }
}

void Group_DropDownItemItem_Ornament::createPreview(bool isFree) {
    FT_OrnamentController& ornaments = FishTankMgr::getInst().OrnamentController();
    if (isFree)
        ornaments.onOrnamentAdsBuyOverAction = adsBuyOverAction();
    const auto type = isFree ? OrnamentUserType::PackageSale_Ads : OrnamentUserType::PackageSale;
    // A failed creation leaves the panel open, so the player still has the list.
    if (ornaments.CreateGroupOrnamentEntity(itemInfo.dropItemId, type))
        UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
}

void Group_DropDownItemItem_Ornament::adsClick() {
    report(DataPointMgr::FreeDecoration_groupId_ornamentId_Ads_Click);
    AdManager::getInst().showRewardedAd(
        *this, AdPlacement::AdsOrnament, [this] { placeAfterAd(); },
        fmt::format("{}#{}", itemInfo.ornamentGroupId, itemInfo.dropItemId));
}

void Group_DropDownItemItem_Ornament::placeAfterAd() {
    report(DataPointMgr::FreeDecoration_groupId_ornamentId_Ads_impression);
    onAdWatched();
    UIViewMgr::getInst().OpenAllUIMask(kAdMaskTime);
    callAfter(kConfirmDelay, [this] { confirmFreePreview(); });
}

void Group_DropDownItemItem_Ornament::confirmFreePreview() const {
    // The delayed call may find no editor, or a confirm button that is off. Then nothing is
    // confirmed or reported, and the free preview is left as it stands.
    auto* editor = UIViewMgr::getInst().getView<EditorPanel>(ViewName::EditorPanel);
    if (!editor || !editor->Btn_True().interactable())
        return;
    editor->onTrueClickEvent();
    report(DataPointMgr::FreeDecoration_groupId_ornamentId_Adstoge);
}

void Group_DropDownItemItem_Ornament::report(std::string_view name) const {
    D_DataPointCtrl::getInst().sendMessage(name, itemInfo.ornamentGroupId, itemInfo.dropItemId);
}

} // namespace tess
