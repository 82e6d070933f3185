/*
 * The common part of a drop-down slot: its texts, its buy button, its red dot and its slide in and
 * out. Init stores the slot's data and fills in what stays fixed, while later refreshes settle on
 * a state that setState draws when it changes. The same state decides what a click does: use a
 * watched ad, start an offered one, or take the normal way. The free and the paid way can both go
 * through create, which records the slot in GameMgr before the preview starts.
 */
#include "screens/panels/function/groups/Group_DropDownItemItem.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/GameMgr.h"
#include "framework/ui/DianCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/panels/function/FunctionTexts.h"
#include "screens/panels/function/RowLook.h"

namespace tess {

void Group_DropDownItemItem::Init(const Group_DropDownItemItemInfo& info) {
    itemInfo = info;
    userOrnamentGroupInfo = D_OrnamentGroupCtrl::getInst().getUserOrnamentGroupInfo(info.ornamentGroupId);
    node().setName(fmt::format("0_{}_{}", info.orderIndex, info.dropItemId));
    dianCtrl = child<DianCtrl>("bg/Btn_Buy/dian");
    bindButton("bg/Btn_Buy", [this] { onBuyBtnClick(RowLook::kBuyMaskTime); });

    item = InitItem();
    child<Text>("bg/Prosperity/Text").setText(std::to_string(item.prosperity));
    RowLook::showSize(child<Image>("bg/Img_Size"), item.size, true);
    CheckInit();
}

void Group_DropDownItemItem::onRegisterEvent() {
    // Only now, because most of the slots are never dropped down.
    child<Image>("bg/Img_IconBg/Img_Icon").setSprite(item.icon);
    listen(EventConst::onUserEarningChangeEvent, &Group_DropDownItemItem::Refresh);
    Refresh();
}

void Group_DropDownItemItem::updateLanguage() {
    child<Text>("bg/Txt_Name").setText(localised(item.languageNameId));
    // A state that has not changed would not be redrawn by setState, so its localised text is
    // renewed here. Before the first state there is nothing to draw.
    if (curState != State::None)
        showState();
}

bool Group_DropDownItemItem::IsBuyItem() const {
    return userOrnamentGroupInfo->IsBuyCurOrnamentOrder(itemInfo.orderIndex);
}

Group_DropDownItemItem::State Group_DropDownItemItem::stateByCoins() const {
    // Asked before the coins, or a bought slot would turn buyable again for a player with enough
    // of them. Coins equal to the price are enough.
    if (IsBuyItem())
        return State::Bought;
    return AllDataMgr::getInst().curUserEarning >= itemInfo.price ? State::Buyable : State::TooDear;
}

void Group_DropDownItemItem::setState(State state) {
    // The event for changed earnings can come often, and the price stays as Init set it, so an
    // unchanged state needs no redraw.
    if (std::exchange(curState, state) != state)
        showState();
}

void Group_DropDownItemItem::showState() const {
    const bool isBought = curState == State::Bought;
    // An offered slot can be tapped even when the player's coins fall short of its price.
    Btn_Buy().setInteractable(curState == State::Buyable || isOffered(curState));
    RowLook::showBuyLabel(Btn_Buy().node(), curState == State::Buyable || curState == State::TooDear);
    child("bg/Img_IconBg/Img_SellOut").setActive(isBought);
    if (isBought)
        showInPlaceOfPrice(localised(FunctionTexts::kSoldOut));
    else
        child<Text>("bg/Btn_Buy/Txt_Price").setText(BigUnit::getUnitMorePointString(itemInfo.price));
}

void Group_DropDownItemItem::showInPlaceOfPrice(std::string_view text) const {
    RowLook::hideCoin(Btn_Buy().node());
    child<Text>("bg/Btn_Buy/Txt_Price").setText(text);
}

void Group_DropDownItemItem::showDian(bool isShown) const {
    dianCtrl->acitveGameObject(isShown);
}

void Group_DropDownItemItem::CloseDian() const {
    // The red-point data is told as well, by group and slot number; hiding the dot alone would
    // leave that data as it was.
    D_RedPointDataCtrl::getInst().closeOrnamentGroupRed(itemInfo.ornamentGroupId, itemInfo.orderIndex);
    showDian(false);
}

Button& Group_DropDownItemItem::Btn_Buy() const {
    return child<Button>("bg/Btn_Buy");
}

void Group_DropDownItemItem::setIsAdsCreate(bool value) {
    isAdsCreate = value;
    Refresh();
}

void Group_DropDownItemItem::onBuyBtnClick(float maskTime) {
    UIViewMgr::getInst().OpenAllUIMask(maskTime);
    // A watched ad goes straight to the creation, without a second ad. Bought, buyable and too
    // dear all fall through to normalCreate.
    if (curState == State::AdWatched)
        adsCreate();
    else if (curState == State::AdOffered)
        adsClick();
    else
        normalCreate();
}

void Group_DropDownItemItem::create(bool isFree) {
    // Both fields are set before createPreview, so that whatever it starts finds this slot in
    // them.
    GameMgr::getInst().curPackageGroupId = itemInfo.ornamentGroupId;
    GameMgr::getInst().curPakageGroupOrderIndex = itemInfo.orderIndex;
    createPreview(isFree);
    CloseDian();
}

void Group_DropDownItemItem::onAdWatched() {
    // Set before Refresh, so that the state can take the watched ad into account. It stays set
    // until the action from adsBuyOverAction clears it, so a creation that comes to nothing does
    // not use up the ad here.
    isPlayAds = true;
    Refresh();
    adsCreate();
}

UIBase::Action Group_DropDownItemItem::adsBuyOverAction() {
    // The action may run after the slot is gone, hence the handle.
    return [row = Handle<Group_DropDownItemItem>(this)] {
        if (!row)
            return;
        // Cleared first, because setIsAdsCreate refreshes at once and would otherwise still find a
        // watched ad.
        row->isPlayAds = false;
        row->setIsAdsCreate(false);
    };
}

void Group_DropDownItemItem::setEndPos(Vec2 position) {
    // Kept as the goal of the next show, and taken up at once, without a slide.
    endAnchoredPos = position;
    node().require<RectTransform>().setAnchoredPosition(position);
}

void Group_DropDownItemItem::show(float seconds) {
    // Made transparent before it is activated, or it could flash at its old alpha. The slide
    // starts where the slot stands: at kStartAnchoredPos after a finished hide, or already at its
    // goal after setEndPos, when it just fades in.
    node().require<CanvasGroup>().setAlpha(0);
    node().setActive(true);
    slide(endAnchoredPos, 1, seconds);
}

void Group_DropDownItemItem::hide(float seconds) {
    // The node stays active until the fade ends, or the slot would vanish at once.
    slide(kStartAnchoredPos, 0, seconds).onComplete([this] { node().setActive(false); });
}

Tween& Group_DropDownItemItem::slide(Vec2 position, float alpha, float seconds) const {
    auto& fade = node().require<CanvasGroup>();
    // The fade and the move are ended separately, as they run on different targets. Without this,
    // a slot reopened while closing would be pulled both ways.
    tweens::kill(fade);
    tweens::kill(node());
    tweens::anchoredMoveTo(node().require<RectTransform>(), position, seconds);
    // The move takes the same time, so the end of the returned fade stands for the end of both.
    return tweens::fadeTo(fade, alpha, seconds);
}

} // namespace tess
