/*
 * Runs the button that feeds the fish, from the day's count of feedings and the time at which the
 * next ad may be watched. RefreshActivity() turns these two values into the button's look, and a
 * click checks the count again before it either grants the feeding or shows an ad. Both ways end
 * in onActivityReward(), which changes the data and refreshes the button.
 */
#include "screens/main/hud/FeedingEntry.h"

#include "economy/AllDataMgr.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/DianCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/main/hud/FingerUI.h"
#include "services/ads/AdManager.h"

namespace tess {
namespace {

constexpr int kFeedingsADay = 5;
constexpr int kSecondsBetweenFeedings = 180;
constexpr int kFreeText = 91021;

int feedingsLeft() {
    return AllDataMgr::getInst().curFeedFishLimitedCount;
}

} // namespace

TESS_COMPONENT(FeedingEntry);

void FeedingEntry::describe(Attributes& attributes) {
    attributes.add("freeColor", &FeedingEntry::freeColor);
}

// The free feeding has no flag of its own: it is there as long as the count is still full.
bool FeedingEntry::isFree() {
    return feedingsLeft() == kFeedingsADay;
}

void FeedingEntry::Init(FingerUI& screenFinger) {
    finger = screenFinger;
    bindButton(".", &FeedingEntry::onActivityBtnClick);
    CheckInit();
}

void FeedingEntry::RefreshActivity() {
    const std::int64_t wait = AllDataMgr::getInst().curFeedFishAD_EndTime - GameDataUtils::getCurDayTotalSeconds();
    // With 3 feedings left and 120 seconds to wait, the button is locked and the label counts
    // down. Once the wait reaches 0 the button opens and reads 3/5.
    const bool offersAd = !isFree() && feedingsLeft() > 0 && wait <= 0;
    node().require<Button>().setInteractable(isFree() || offersAd);
    child("Image").setActive(offersAd);
    child<DianCtrl>("dian").acitveGameObject(isFree());

    auto& label = child<Text>("Text");
    label.node().setActive(feedingsLeft() > 0);
    label.setColor(isFree() ? freeColor : kWhite);
    if (isFree())
        label.setText(localised(kFreeText));
    else if (offersAd)
        label.setText(fmt::format("{}/{}", feedingsLeft(), kFeedingsADay));
    else
        label.setText(GameDataUtils::getDownTimeStr(wait));
}

void FeedingEntry::onActivityBtnClick() {
    const D_DataPointCtrl& analytics = D_DataPointCtrl::getInst();
    analytics.sendMessage(DataPointMgr::Feed_Click);
    finger->closeFinger(Click_FingerType::Activity);
    if (isFree()) {
        onActivityReward();
    } else if (feedingsLeft() > 0) {
        analytics.sendMessage(DataPointMgr::Ads_Click);
        AdManager::Instance().showRewardedAd(*this, AdPlacement::Feed, [this] {
            onActivityReward();
            D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Feed_ads_Impression);
        });
    }
}

void FeedingEntry::onActivityReward() {
    UIViewMgr::getInst().OpenPanel(ViewName::ActivityPanel);
    AllDataMgr& data = AllDataMgr::getInst();
    // Going from 5 to 4 is also what ends the free feeding. The wait set below therefore applies
    // after the free one too.
    --data.curFeedFishLimitedCount;
    ++data.curFeedFishCount;
    data.curFeedFishAD_EndTime = GameDataUtils::getCurDayTotalSeconds() + kSecondsBetweenFeedings;
    RefreshActivity();
}

} // namespace tess
