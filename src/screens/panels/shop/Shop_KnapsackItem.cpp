/*
 * Sells single items for diamonds or hands them out, with a wait between purchases for rows
 * limited by time. The end of each wait is kept by shop id in the player's
 * curLimitedTimeShopItemDic, which a purchase writes and checkCooldown reads on every second event
 * and clears when the time has come. The shop's dot reads the same dictionary for the free item.
 */
#include "screens/panels/shop/Shop_KnapsackItem.h"

#include "economy/AllDataMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/SpriteMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/panels/shop/BundleItem.h"

namespace tess {
namespace {

constexpr int kFreeItemId = 2010;
constexpr int kLimitedByTime = 2;
constexpr int kTooFewDiamondsText = 94035;
constexpr std::int64_t kSecondsPerMinute = 60;

/// Until an entry can be taken again: 0 when it can.
std::int64_t secondsToWait(int shopId) {
    // An end at 1000 gives 60 at time 940. At 1100 the maximum is now itself, so the result is 0
    // and not -100. An id without a record can be taken at once.
    const auto& ends = AllDataMgr::getInst().curLimitedTimeShopItemDic;
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    return ends.contains(shopId) ? std::max(ends.at(shopId), now) - now : 0;
}

} // namespace

TESS_COMPONENT(Shop_KnapsackItem);

bool Shop_KnapsackItem::isFreeItemReady() {
    return secondsToWait(kFreeItemId) == 0;
}

void Shop_KnapsackItem::initContents() {
    // The first item stands for the whole bundle; with an empty bundle the template's picture
    // stays.
    if (const std::vector<BundleItem> items = BundleItem::allOf(contents(RewardPanelType::Knapsack)); !items.empty())
        showPicture("bg/Img_Icon/Icon", items.front().icon());
    child("bg/Content/Discount").setActive(hasCooldown());
}

void Shop_KnapsackItem::onBuyBtnClick() {
    if (pay()) {
        grant(contents(RewardPanelType::Knapsack));
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Buy_itemid_finish, curInfo->id);
        // ShopPanel redraws its diamond counter on this event.
        if (priceType() == PriceType::Diamonds)
            EventManager::getInst().TriggerEvent(EventConst::onSelfDiamondUpdateEvent);
        // Stored as an end time on the clock that secondsToWait reads: a limitTime of 30 minutes
        // taken at 1000 ends at 1000 + 30 * 60 = 2800. It must be written before the Refresh
        // below, which draws the wait from it.
        if (hasCooldown())
            AllDataMgr::getInst().curLimitedTimeShopItemDic[curInfo->id] =
                GameDataUtils::getCurDayTotalSeconds() + curInfo->limitTime * kSecondsPerMinute;
    }
    Refresh();
}

void Shop_KnapsackItem::Refresh() {
    Shop_BaseItem::Refresh();
    // Overrides the choice of the base class, so it has to follow that call: an entry with a wait
    // shows no diamond icon.
    showPriceIcon(!hasCooldown());
    if (hasCooldown())
        checkCooldown();
}

void Shop_KnapsackItem::onRegisterEvent() {
    if (!hasCooldown())
        return;
    listen(EventConst::onGameFixedSecondUpdateEvent, &Shop_KnapsackItem::checkCooldown);
    checkCooldown();
}

bool Shop_KnapsackItem::hasCooldown() const {
    return curInfo->buyLimitCount == kLimitedByTime;
}

bool Shop_KnapsackItem::pay() const {
    // A Gift row passes without payment, and a type that is neither of the two is refused without
    // a hint.
    if (priceType() != PriceType::Diamonds)
        return priceType() == PriceType::Gift;
    if (AllDataMgr::getInst().ConsumeDiamond(static_cast<int>(curInfo->price1)))
        return true;
    UIViewMgr::getInst().openTipsView(localised(kTooFewDiamondsText));
    return false;
}

void Shop_KnapsackItem::checkCooldown() {
    const std::int64_t wait = secondsToWait(curInfo->id);
    const bool isReady = wait == 0;
    // The erase succeeds once, on the first check after the wait has ended. Refresh then calls
    // back into this method, finds no record to erase and goes on to draw the ready state, so the
    // recursion ends after one round.
    if (isReady && AllDataMgr::getInst().curLimitedTimeShopItemDic.erase(curInfo->id))
        return Refresh();

    const SpriteMgr& sprites = SpriteMgr::getInst();
    btn_Buy->setInteractable(isReady);
    child("bg/dian").setActive(isReady);
    child<Image>("bg/Content/Discount")
        .setSprite(isReady ? sprites.sp_Shop_CountDownGreen : sprites.sp_Shop_CountDownGray);
    // A ready entry shows the full length of the wait that a purchase would start, a waiting one
    // the time that is left.
    child<Text>("bg/Content/Discount/Text")
        .setText(isReady ? "1/1  " + GameDataUtils::getDownTimeStr(curInfo->limitTime * kSecondsPerMinute)
                         : "0/1 " + GameDataUtils::getDownTimeStr(wait));
}

} // namespace tess
