/*
 * Runs a timed gift offer from first showing to grant. InitView sets the deadline on the shared
 * pack record, and OpenView starts a countdown that closes the popout once isOnOffer fails. A
 * purchase marks the pack as taken, hands out items, prosperity and a fish, and then releases the
 * view. The two concrete popouts differ only in the Offer that they pass to the base.
 */
#include "screens/main/gifts/GiftPopout.h"

#include "economy/AllDataMgr.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/main/MainScene.h"
#include "world/FishTankMgr.h"
#include "world/fish/FT_SmallFishController.h"

namespace tess {
namespace {

constexpr int kSecondEarningText = 5004;
constexpr int kClickEarningText = 5005;
constexpr int kProsperityText = 5006;
constexpr float kSecondsPerHour = 3600;
constexpr float kNextPopoutDelay = 0.1F;

/// The fish is the player's at once, and swims in when the pack's items have flown to the knapsack.
void grantFish(int fishId) {
    const Shared<FishInfo> row = ResourcesMgr::getInst().getFishInfo(fishId);
    if (!row)
        return;
    const auto fish = std::make_shared<UserFishInfo>(row, UserFishType::Normal);
    // Ownership is recorded now; only the fish's appearance in the tank waits for the callback.
    AllDataMgr::getInst().onBuyBigFish(fish);
    GameMgr::Action& afterFlight = GameMgr::getInst().rewardClickCallBack;
    // The callback slot holds one action, so the earlier one is copied into the new one and run
    // first. Plain assignment would lose the fish of a gift taken just before.
    afterFlight = [fish, otherGiftsFish = afterFlight] {
        if (otherGiftsFish)
            otherGiftsFish();
        MainScene::close(false);
        FishTankMgr::getInst().SmallFishController().CreateNewFish(fish);
    };
}

} // namespace

TESS_COMPONENT(MS_GiftNovicePopout);
TESS_COMPONENT(MS_GiftAdvancePopout);

MS_GiftNovicePopout::MS_GiftNovicePopout()
    : GiftPopout({.coinItemId = 1104,
                  .boostItemId = 1003,
                  .fishTextId = 5001,
                  .greetingTextId = 5002,
                  .subtitleTextId = 5003,
                  .shownReport = DataPointMgr::Libao_xinshou_popup,
                  .clickReport = DataPointMgr::Libao_xinshou_click,
                  .grantedReport = DataPointMgr::Buy_xinshou_finish,
                  .leadsToNextPopout = true}) {}

MS_GiftAdvancePopout::MS_GiftAdvancePopout()
    : GiftPopout({.coinItemId = 1105,
                  .boostItemId = 1001,
                  .fishTextId = 93103,
                  .greetingTextId = 93104,
                  .subtitleTextId = 93105,
                  .shownReport = DataPointMgr::Libao_jinjie_popup,
                  .clickReport = DataPointMgr::Libao_jinjie_click,
                  .grantedReport = DataPointMgr::Buy_jinjie_finish,
                  .leadsToNextPopout = false}) {}

void GiftPopout::InitView(const ViewData& data) {
    curUserGiftInfo = data.get<Shared<UserGiftInfo>>();
    bindSilentButton("bg/Btn_Close", &GiftPopout::onCloseClick);
    bindButton("bg/Btn_Buy", &GiftPopout::onBuyClick);
    // Zero marks a pack that has not been shown yet. Later openings keep the stored deadline and
    // do not send the report again. A limit of 2 hours puts the deadline 7200 seconds ahead.
    if (curUserGiftInfo->endLimitedTime == 0) {
        const auto duration = static_cast<std::int64_t>(curUserGiftInfo->limitedTime * kSecondsPerHour);
        curUserGiftInfo->endLimitedTime = GameDataUtils::getCurDayTotalSeconds() + duration;
        D_DataPointCtrl::getInst().sendMessage(offer.shownReport);
    }
    CheckInit();
}

void GiftPopout::OpenView(const ViewData& data) {
    PopoutBase::OpenView(data);
    playAtion(child("bg"));
    // Opening again would otherwise leave two countdowns running, each able to close the view.
    stopAllRoutines();
    startRoutine(countDown());
}

void GiftPopout::updateLanguage() {
    const UserGiftInfo& pack = *curUserGiftInfo;
    child<Text>("bg/Txt_Item1").setText(itemLine(offer.coinItemId));
    child<Text>("bg/Txt_Item2").setText(itemLine(offer.boostItemId));
    child<Text>("bg/Txt_Item3").setText(localised(offer.fishTextId));
    child<Text>("bg/Txt_Item4").setText(localised(kSecondEarningText, pack.addSecondEarningMutiply));
    child<Text>("bg/Txt_Item5").setText(localised(kClickEarningText, pack.addClickEarningMutiply));
    child<Text>("bg/Txt_Item6").setText(localised(kProsperityText, pack.addProsperity));
    child<Text>("bg/Txt_Des")
        .setText(fmt::format("<color=#E23B4C><size=55>{0}</size></color><color=#E23B4C><size=25>   {1}</size></color>",
                             localised(offer.greetingTextId), localised(offer.subtitleTextId)));
}

// An unknown item falls back to text id 0 and a missing count to 0, so the line is still written,
// for example with "X0".
std::string GiftPopout::itemLine(int itemId) const {
    const Shared<KnapsackInfo> item = ResourcesMgr::getInst().getKnapsackInfo(itemId);
    const Dictionary<int, int>& counts = curUserGiftInfo->rewardKnapsackDic;
    return fmt::format("{} X{}", localised(item ? item->languageNameId : 0),
                       counts.contains(itemId) ? counts.at(itemId) : 0);
}

// Negative once the deadline has passed.
std::int64_t GiftPopout::secondsLeft() const {
    return curUserGiftInfo->endLimitedTime - GameDataUtils::getCurDayTotalSeconds();
}

// The deadline second itself still counts: with an end of 1000 the offer stands at 1000 and is
// over at 1001.
bool GiftPopout::isOnOffer() const {
    return !curUserGiftInfo->isBuy && secondsLeft() >= 0;
}

// The test comes before the first wait, so a pack already taken or expired closes without a tick.
// The time left is worked out from the clock on each pass, so a late tick does not stretch the
// offer.
Routine GiftPopout::countDown() {
    while (isOnOffer()) {
        child<Text>("bg/Txt_CD").setText(GameDataUtils::getDownTimeDayStr3(secondsLeft()));
        co_await seconds(1);
    }
    onCloseView();
}

// Only the close button moves on to the next popout; running out of time or buying does not.
void GiftPopout::onCloseClick() {
    onCloseView();
    if (offer.leadsToNextPopout)
        GameMgr::getInst().ShowPopoutQueueEvent(kNextPopoutDelay);
}

void GiftPopout::onBuyClick() {
    // The countdown looks once a second, so the time may have run out since its last check.
    if (!isOnOffer()) {
        onCloseView();
        return;
    }
    D_DataPointCtrl::getInst().sendMessage(offer.clickReport);
    BuySuccessCallBack();
    D_DataPointCtrl::getInst().sendMessage(offer.grantedReport);
}

void GiftPopout::BuySuccessCallBack() {
    UserGiftInfo& pack = *curUserGiftInfo;
    // Set before anything is granted, so that from here on isOnOffer refuses a second press and
    // ends the countdown.
    pack.isBuy = true;
    AllRewardMgr::getInst().GetRewardPopoutEvent({pack.rewardKnapsackDic, RewardPanelType::MainScene},
                                                 ShowUseKanpsackType::None);
    AllDataMgr::getInst().curFeedFishAddProsperity += pack.addProsperity;
    // Only the first fish of the list is granted. This follows the reward event, so grantFish
    // wraps whichever callback is in place by then.
    if (!pack.rewardFishLst.empty())
        grantFish(pack.rewardFishLst.front());
    onReleaseView();
}

} // namespace tess
