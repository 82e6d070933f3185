/*
 * Plays coin and diamond flights and two reward popouts on a running main screen, and compares
 * what the player owns with what the screen shows at the same moment. The owned amount is read
 * from data() and coins(), the shown amount from the counter's text, and scripts given to journey
 * move game time on between the two. The checks are tied to moments within an animation, so the
 * waits are part of what is tested.
 */
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "journeys/MainScreenFixture.h"
#include "screens/main/MainScene.h"

namespace tess {
namespace {

class RewardFlight : public MainScreenFixture {
protected:
    // Spends whatever the fixture starts with, so that the totals below are plain sums of the
    // flights.
    RewardFlight() { data().ConsumeEarning(coins()); }

    static IRewardFlyView& flight(RewardPanelType type = RewardPanelType::MainScene) {
        return UIViewMgr::getInst().openRewardFlyView({type});
    }

    std::string counter() { return text("Up/Earning/Text"); }

    // Changes the coins without a flight. The counter can only match if no earlier flight still
    // holds it at an old amount.
    void expectCounterToFollow() {
        journey.play("coins 7");
        EXPECT_EQ(counter(), money(coins()));
    }
};

TEST_F(RewardFlight, CoinsAreCreditedAtOnceAndCountedUpAsTheyArrive) {
    int callbacks = 0;
    GameMgr::getInst().rewardClickCallBack = [&] { ++callbacks; };
    flight().earningFly(500, {});
    // The second flight sets off while the first is still counting, so the two overlap.
    journey.play("wait 0.4");
    flight().earningFly(15, {});
    journey.runFrames(1);
    // Both amounts are owned already, 500 + 15, while the counter has not moved from zero.
    EXPECT_EQ(coins(), 515);
    EXPECT_EQ(counter(), money(0));

    std::vector<double> shown;
    for (int frame = 0; frame < 100; ++frame) {
        journey.runFrames(1);
        shown.push_back(std::stod(counter()));
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // 25 and 250 are stages on the way through the first 500, and 515 is both flights together. A
    // counter that jumped straight to the end would miss the first two.
    EXPECT_THAT(shown, testing::IsSupersetOf({25, 250, 515}));
    expectCounterToFollow();
    journey.play("wait 1.5 \n hidden RewardFlyView");
    // Two flights were started, but the callback was set once and runs once.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RewardFlight, CoinsAreCreditedWithNoCounterInView) {
    MainScene::close(false);
    // Three flights of 100 from different panels, with the main scene closed, must still add up to
    // 300.
    for (const auto type : {RewardPanelType::MainScene, RewardPanelType::Function, RewardPanelType::Task})
        flight(type).earningFly(100, {});
    EXPECT_EQ(coins(), 300);
    MainScene::open(false);
    journey.play("hidden RewardFlyView/Fly_Earning/flyItemUI");
    expectCounterToFollow();
}

TEST_F(RewardFlight, TheCounterFollowsAgainWhenAFlightIsCutShort) {
    flight().earningFly(100, {});
    journey.play("wait 0.2");
    // Removes the flight's view 0.2 seconds in, so the flight never reaches its own end and the
    // counter has to be let go all the same.
    UIViewMgr::getInst().ReleaseAllUI();
    journey.runFrames(1);
    expectCounterToFollow();

    // For the editor the total is read from the flight's own panel and not from the main screen.
    flight(RewardPanelType::Editor).earningFly(100, {});
    journey.play("wait 1.6 \n text RewardFlyView/Fly_Earning/flyItemUI/panel/Earning/Text == " + money(coins()));
}

TEST_F(RewardFlight, DiamondsAreOnlyShownAndTheCounterEndsOnTheTrueAmount) {
    // Each pair is the diamonds given and the icons expected: 7 diamonds fly as 3 icons, and both
    // 21 and 505 as 10. Icons are numbered from zero, so for 7 the last one shown is Diamond[2]
    // and Diamond[3] stays hidden.
    for (const auto& [count, icons] : {std::pair{1, 1}, {7, 3}, {21, 10}, {505, 10}}) {
        const std::string before = text("Up/Diamond/Text");
        // The diamonds are added here, before the flight. The last check of the loop fails if the
        // flight adds them a second time.
        data().AddDiamond(count);
        const int total = data().curUserDiamond;
        flight().dimaondFly(count, {});
        journey.play(fmt::format("shown RewardFlyView/Fly_Diamond/Diamond[{}] \n wait 0.6", icons - 1));
        journey.play(fmt::format("hidden RewardFlyView/Fly_Diamond/Diamond[{}]", icons));
        EXPECT_EQ(text("Up/Diamond/Text"), before);
        journey.play("wait 2.5");
        EXPECT_EQ(text("Up/Diamond/Text"), std::to_string(total));
        EXPECT_EQ(data().curUserDiamond, total);
    }
}

using NewcomerPopout = MainScreenFixture;

TEST_F(NewcomerPopout, AHugeFishTakesTwoPressesAfterItsFirstSecond) {
    // The press made at once must not close the popout, as its text is still read a second later.
    // The next press hides the popout's content, and the one after that brings the main screen
    // back.
    MainScene::close(false);
    UIViewMgr::getInst().OpenPopout(ViewName::MS_FishRewardBigPopout, 4001);
    journey.play(R"(tap 640 360
                    wait 1
                    text MS_FishRewardBigPopout/bg/Tip/Text has 500
                    tidy
                    tap 640 360
                    hidden MS_FishRewardBigPopout/bg
                    hidden MainScenePanel
                    tap 640 360
                    shown MainScenePanel
                    expect views lacks MS_FishRewardBigPopout)");
}

TEST_F(NewcomerPopout, AnOrnamentShowsTheGrowthOnlyIfBoughtAndThenRunsItsActionOnce) {
    journey.play("furnish 1 1 1");
    arrive();
    const BigInt earning = data().CurUserSecondEarning();
    // With no earnings, the bought and the treasure ornament would both show zero and the test
    // could not tell them apart.
    ASSERT_GT(earning, 0);
    for (const auto type : {OrnamentUserType::Sale, OrnamentUserType::TreasureSale}) {
        int calls = 0;
        // The growth is measured from this cached value. From zero, a bought ornament shows the
        // whole earning, and the one from a treasure shows 0.
        GameMgr::getInst().cachePreSecondEarning = 0;
        const auto ornament = std::make_shared<UserOrnamentInfo>(ResourcesMgr::getInst().getOrnamentInfo(11001), type);
        UIViewMgr::getInst().OpenPopout(ViewName::MS_ShowOrnamentEarningPopout,
                                        MS_ShowOrnamentEarningPopoutInfo{ornament, [&] { ++calls; }});
        journey.play("wait 2 \n tidy \n text MS_ShowOrnamentEarningPopout/bg/Tips/group/Item2/Text == " +
                     money(type == OrnamentUserType::Sale ? earning : BigInt(0)));
        // The action waits for the popout to go: no call after 2 seconds, and exactly one once the
        // view has left.
        EXPECT_EQ(calls, 0);
        journey.play("wait 0.6 \n expect views lacks MS_ShowOrnamentEarningPopout");
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(GameMgr::getInst().cachePreSecondEarning, earning);
    }
}

} // namespace
} // namespace tess
