/*
 * Plays through the small panels around the main screen: offline earnings, settings, the daily
 * feeding and the knapsack. Payments are measured as seconds of the player's current earning, so
 * the expected numbers do not depend on what the furnished island earns. Those figures include the
 * seconds that pass while a script runs, which is why some expected values are slightly above the
 * reward itself.
 */
#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "engine/audio/AudioSource.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/sound/AudioMgr.h"
#include "journeys/PopoutJourney.h"
#include "screens/main/activity/AP_RewardView.h"
#include "screens/main/offline/OfflinePanel.h"

#include <set>

namespace tess {
namespace {

using testing::ElementsAre;

class SmallPanels : public testing::Test, public PopoutJourney {
protected:
    /// How many seconds of earning a script pays, what trickles in while it runs included.
    double secondsPaidBy(std::string_view script) {
        // The rate is read after the script, so the result is only right for scripts that leave
        // the earning per second as it was.
        const BigInt before = coins();
        play(script);
        return BigInt(coins() - before).get_d() / player().CurUserSecondEarning().get_d();
    }

    static void give(int itemId, int count) {
        D_KnapsackDataCtrl::getInst().AddKnapsack(
            std::make_shared<UserKnapsackInfo>(ResourcesMgr::getInst().getKnapsackInfo(itemId), count));
    }
};

TEST(OfflineEarnings, AreAFifthOfUpToSixHoursAndNeverNegative) {
    // 1000 a second for 7200 seconds is 7,200,000, and a fifth of that is 1,440,000.
    EXPECT_EQ(OfflinePanel::earningFor(1000, 7200, 1), 1'440'000);
    // Ten hours count as six: 1000 * 21,600 / 5 = 4,320,000.
    EXPECT_EQ(OfflinePanel::earningFor(1000, 36'000, 1), 4'320'000);
    EXPECT_EQ(OfflinePanel::earningFor(1000, 7200, 1.2F), 1'728'000);
    // The factor counts to one decimal, rounded down, so 1.29 pays the same as 1.2.
    EXPECT_EQ(OfflinePanel::earningFor(1000, 7200, 1.29F), 1'728'000);
    // A fifth of 3 is 0.6, which is cut to 0.
    EXPECT_EQ(OfflinePanel::earningFor(3, 1, 1), 0);
    EXPECT_EQ(OfflinePanel::earningFor(1000, -7200, 1), 0);
}

TEST_F(SmallPanels, TimeAwayIsPaidAtStartAndOnResumePlainOrDoubledOrNotAtAll) {
    play("furnish 1 1 1");
    acceptBoxAlone();
    // Two hours away are worth 7200 / 5 = 1440 seconds of earning.
    play("restart 7200 \n until OfflinePanel \n until-gone LoadingPanel \n wait 0.6 \n tidy");
    EXPECT_NEAR(secondsPaidBy("tap OfflinePanel/bg/nomalCliamBtn \n hidden OfflinePanel"), 1440, 2);
    // The gift popout follows the offline panel and has to be closed before the main screen can be
    // used.
    play("until MS_GiftNovicePopout \n wait 3 \n tap MS_GiftNovicePopout/bg/Btn_Close");

    // An hour is worth 720 seconds. The ad doubles that to 1440, and closing the panel pays
    // nothing.
    const std::string anHourAway = "pause \n clock 3600 \n resume \n wait 0.6 \n";
    EXPECT_NEAR(secondsPaidBy(anHourAway + "tap OfflinePanel/bg/adCliamBtn \n until-gone OfflinePanel"), 1440, 2);
    EXPECT_NEAR(secondsPaidBy(anHourAway + "tap OfflinePanel/bg/closeBtn \n hidden OfflinePanel"), 0, 2);

    play("wait 3");
    openFromTray("Btn_Knapsack");
    // 720 for the hour, and 3 for the seconds waited in the script. The knapsack is open at the
    // time, so the payment must not need the main screen's counter.
    EXPECT_NEAR(secondsPaidBy(anHourAway + "tap OfflinePanel/bg/nomalCliamBtn \n wait 3"), 723, 2)
        << "with no counter in sight";
}

TEST_F(SmallPanels, TheSwitchesSilenceTheGameAndTheLanguageOutlastsIt) {
    const auto soundsAfterTapOn = [this](std::string_view row) {
        Node& speakers = AudioMgr::getInst().node();
        // Forgets the clips of earlier one-off sounds, so that a clip found after the tap was
        // started by that tap. Sources that loop are the music and are left alone.
        for (AudioSource* source : speakers.getAllInChildren<AudioSource>())
            if (!source->loop())
                source->setClip(nullptr);
        play(fmt::format("tap SettingPanel/bg/{}", row));
        std::set<std::string> heard;
        for (const AudioSource* source : speakers.getAllInChildren<AudioSource>())
            if (source->clip() && !source->mute())
                heard.insert(source->loop() ? "music" : "click");
        return heard;
    };
    openFromTray("Btn_Setting");
    takeReports();
    // The tap that turns the sound off is not heard itself, while the tap that turns it on again
    // is. Each line builds on the switches as the one before left them.
    EXPECT_THAT(soundsAfterTapOn("Sound"), ElementsAre("music"));
    EXPECT_THAT(soundsAfterTapOn("Music"), ElementsAre());
    EXPECT_THAT(soundsAfterTapOn("Sound"), ElementsAre("click"));
    EXPECT_THAT(soundsAfterTapOn("Music"), ElementsAre("click", "music"));

    play(R"(tap SettingPanel/bg/Dropdown
            tap SettingPanel/bg/Dropdown/List/Item[0]
            text SettingPanel/bg/Img_Title == 设置
            tidy
            tap SettingPanel/bg/Btn_Close)");
    EXPECT_THAT(takeReports(), ElementsAre("Main_Sound_Off", "Main_Music_Off", "Main_Sound_On", "Main_Music_On",
                                           "Main_Language_cn", "Main_Setting_Close"));
    // The restart shows that the choice was saved: language 0 is the Chinese picked above.
    play("restart \n enter \n expect language == 0");
}

TEST_F(SmallPanels, FiveFeedingsADayEachPayAtOnceAndShowTheirCardAfterTheShow) {
    for (int feeding = 0; feeding < 5; ++feeding) {
        // The amount depends on how many feedings came before, so it is asked for before the panel
        // opens.
        const int due = AP_RewardView::diamondsAfter(feeding);
        const int before = state("diamonds");
        openFromTray("Btn_Activity");
        // Paid on opening, before the show has played. The card comes later: it is still hidden
        // after 13 seconds and is read 1.5 seconds after that.
        EXPECT_EQ(state("diamonds"), before + due);
        play(fmt::format(R"(wait 13
                            hidden ActivityPanel/RewardView
                            wait 1.5
                            text ActivityPanel/RewardView/Icon/Text == x{}
                            tidy
                            tap ActivityPanel/RewardView/Btn_Take
                            clock 180
                            wait 1.5)",
                         due));
    }
    // A sixth feeding on the same day does not open the panel.
    refusal("tap MainScenePanel/bg/Left/LeftGroup/Btn_Activity");
    play("wait 0.2 \n hidden ActivityPanel");

    const GameDetailData& tuning = ResourcesMgr::getInst().excelData;
    // In each of these rows the first value is a bound on the feedings and the second the diamonds
    // paid below it. The bound itself belongs to the next row, so firstBound - 1 still pays by row
    // 401, and firstBound pays by row 402.
    const auto firstBound = static_cast<int>(tuning.find(401)->valueLst.at(0));
    EXPECT_EQ(AP_RewardView::diamondsAfter(firstBound - 1), tuning.find(401)->valueLst.at(1));
    EXPECT_EQ(AP_RewardView::diamondsAfter(firstBound), tuning.find(402)->valueLst.at(1));
    // A count far past the bounds is paid by row 405.
    EXPECT_EQ(AP_RewardView::diamondsAfter(1'000'000), tuning.find(405)->valueLst.at(1));
}

TEST_F(SmallPanels, KnapsackItemsAreDescribedAndUsedOneAtATime) {
    constexpr int kDoubleEarnings = 1001;
    constexpr int kFiveMinutesOfCoins = 1101;
    const std::string first = "KnapsackPanel/bg/Scroll View/Viewport/Content/KnapsackItem[0]/bg";
    play("furnish 1 1 1");
    // Given first, so it fills the first cell. When it is used up, the next item moves into that
    // cell, and the same path then means the double earnings.
    give(kFiveMinutesOfCoins, 1);
    give(kDoubleEarnings, 2);
    openFromTray("Btn_Knapsack");
    play(fmt::format(R"(shown {0}/dian
                        tap {0}/Img_Icon
                        hidden {0}/dian
                        text KnapsackPanel/bg/ShowDes has 5 minutes
                        tidy
                        wait 0.4
                        tap 960 500
                        hidden KnapsackPanel/bg/ShowDes)",
                     first));
    // Five minutes are 300 seconds, and the wait adds 2.
    EXPECT_NEAR(secondsPaidBy(fmt::format("tap {}/Btn_Use \n wait 2", first)), 302, 1);

    const BigInt plain = player().CurUserSecondEarning();
    // Using one of the two leaves a count of 1. The last use below empties the knapsack.
    play(fmt::format("tap {0}/Btn_Use \n text {0}/Count == 1 \n wait 1.5", first));
    EXPECT_EQ(player().CurUserSecondEarning(), plain * 2);
    play(fmt::format("tap {}/Btn_Use \n wait 1.5 \n shown KnapsackPanel/bg/Empty \n tidy", first));
    play("tap KnapsackPanel/bg/Btn_Back \n until MainScenePanel \n hidden KnapsackPanel");
}

} // namespace
} // namespace tess
