/*
 * Shows reward ads in a whole game and records what is reported and what the caller is told. Both
 * go into one list, so the tests can check their order as well as their number.
 */
#include "framework/seams/D_DataPointCtrl.h"
#include "journeys/Journey.h"
#include "platform/phone/Phone.h"
#include "services/ads/AdManager.h"
#include "services/device/PlatformHelper.h"

namespace tess {
namespace {

using testing::ElementsAre;

class Ads : public testing::Test {
protected:
    static void untilLoaded(Journey& journey) { journey.play("wait 4"); }

    // The "7#12" passed here turns up in a data point as "FreeDecoration_7_12_Ads_Play".
    void show() {
        D_DataPointCtrl::getInst().sender = [this](const std::string& name) { heard.push_back(name); };
        AdManager::Instance().showAd(
            AdPlayType::Reward, [this](AdResultType result) { heard.emplace_back(nameOf(result)); },
            AdPlacement::AdsOrnament, "7#12");
    }

    std::vector<std::string> heard;
};

TEST_F(Ads, OnAPhoneAWatchedAdRewardsOnceInTheNextFrameAndASkippedOneDoesNot) {
    Journey journey("--no-guide --profile phone");
    untilLoaded(journey);
    show();
    journey.play("until AdCard/Btn_Skip\nwait 1\ntap AdCard/Btn_Skip\nwait 9");
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Ads_Play", "FreeDecoration_7_12_Ads_Play", "close"));

    show();
    // Steps by single frames to stop right where the player ends: the impression is reported by
    // then, and the reward must wait for one more frame.
    while (phone().adPlayer.isPlaying())
        journey.play("wait 0.016");
    EXPECT_EQ(heard.back(), "Ads_Impression");
    journey.play("wait 0.016");
    EXPECT_EQ(heard.back(), "reward");
    journey.play("wait 1");
    EXPECT_EQ(std::ranges::count(heard, "reward"), 1);
    EXPECT_EQ(world().find("AdCard"), nullptr);

    phone().videoAds.hasAds = false;
    // Uses up an ad that may have been loaded before the supply ended; the show after the wait
    // finds none.
    show();
    journey.play("wait 14");
    heard.clear();
    show();
    EXPECT_THAT(heard, testing::IsEmpty()) << "no ad is ready";
}

TEST_F(Ads, OnTheDesktopTheRewardComesAtOnce) {
    Journey journey;
    untilLoaded(journey);
    show();
    EXPECT_THAT(heard, ElementsAre("reward"));
}

} // namespace
} // namespace tess
