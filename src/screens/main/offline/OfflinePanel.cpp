/*
 * Works out what the time away has earned and offers it plain or doubled. InitView computes the
 * amount from the earning per second, the seconds since the player was last here and the month
 * card. The texts and both claims then use that stored amount. Either claim pays through the
 * reward view and releases the panel, while the close button just releases it.
 */
#include "screens/main/offline/OfflinePanel.h"

#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "economy/money/Numbers.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "services/ads/AdManager.h"

#include <algorithm>

namespace tess {
namespace {

constexpr std::int64_t kMostSecondsAway = 21'600;
constexpr int kTenths = 10;
constexpr int kTenthsEarnedAway = 2;
constexpr int kDoubleOfferText = 4904;
constexpr float kNextPopoutDelay = 1;

} // namespace

TESS_COMPONENT(OfflinePanel);

// With 100 per second, 30,000 seconds away and a factor of 1.5, the time is cut to 21,600 seconds,
// which gives 100 * 21,600 * 2 / 10 = 432,000, and then 432,000 * 15 / 10 = 648,000.
BigInt OfflinePanel::earningFor(const BigInt& perSecond, std::int64_t secondsAway, float monthCardFactor) {
    // The lower bound matters when the clock has been set back: a negative time earns nothing
    // instead of a negative amount.
    const std::int64_t counted = std::clamp<std::int64_t>(secondsAway, 0, kMostSecondsAway);
    // Multiplying before dividing keeps small earnings from being rounded away too early.
    const BigInt plain = perSecond * counted * kTenthsEarnedAway / kTenths;
    // The factor becomes a whole number of tenths for the integer arithmetic, so 1.25 counts as 12
    // tenths.
    return plain * truncated(monthCardFactor * kTenths) / kTenths;
}

void OfflinePanel::InitView(const ViewData& /*data*/) {
    const AllDataMgr& player = AllDataMgr::getInst();
    offlineRewardNum =
        earningFor(player.CurUserSecondEarning(), GameDataUtils::getCurDayTotalSeconds() - player.lastOfflineTime,
                   player.curUserMonthCardInfo->CurOfflineEarningMutiply());

    bindButton("bg/nomalCliamBtn", &OfflinePanel::onNormalCliamClick);
    bindButton("bg/adCliamBtn", &OfflinePanel::onAdCliamEarningClick);
    bindButton("bg/closeBtn", [this] {
        onReleaseView();
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Offlineearning_Close);
    });
    CheckInit();
}

void OfflinePanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    playAtion(child("bg"));
}

void OfflinePanel::ReleaseView() {
    // This is tied to the release, not to a button, so the queue of popouts moves on whether the
    // coins were claimed or forfeited.
    GameMgr::getInst().ShowPopoutQueueEvent(kNextPopoutDelay);
}

void OfflinePanel::updateLanguage() {
    const std::string amount = BigUnit::getUnitMorePointString(offlineRewardNum);
    child<Text>("bg/coins/Text").setText(amount);
    child<Text>("bg/reward/Text").setText(localised(kDoubleOfferText, amount));
}

void OfflinePanel::onNormalCliamClick() {
    pay(offlineRewardNum);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Offlineearning_Click);
}

void OfflinePanel::onAdCliamEarningClick() {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Ads_Click);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Offlineearning_Double_Ads_Click);
    // The tap itself neither pays nor closes the panel. Until the callback runs, the plain claim
    // stays open to the player.
    AdManager::Instance().showRewardedAd(*this, AdPlacement::Offlineearning_Double, [this] {
        pay(offlineRewardNum * 2);
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Offlineearning_Double_Ads_Impression);
    });
}

void OfflinePanel::pay(const BigInt& amount) {
    // The amount may be a reference to this panel's own field, so it is handed over before the
    // panel is released.
    UIViewMgr::getInst().openRewardFlyView({RewardPanelType::MainScene}).earningFly(amount, {});
    onReleaseView();
}

} // namespace tess
