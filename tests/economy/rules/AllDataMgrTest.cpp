/*
 * Drives the player's state through data() and checks money, water levels, saving and loading, and
 * the guide and treasure box records. The suites are aliases of one fixture, which supplies a
 * small catalogue, helpers that hand out goods, and lists of the events and analytics raised.
 * Tests set up a state, call record() if they care about events, act, and then read the totals.
 * restart() closes the game and starts it again after a number of seconds, so whatever is checked
 * after it has passed through the save or been worked out again.
 */
#include "economy/controllers/D_TaskDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/money/AllMathfUtils.h"
#include "framework/GameMgr.h"
#include "framework/language/LanguageMgr.h"
#include "support/EconomyFixture.h"

#include <set>

namespace tess {
namespace {

using namespace small;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds, the unit that restart() takes.
constexpr int kDay = 24 * 3600;

using Money = EconomyFixture;

TEST_F(Money, IsSpentWholeOrNotAtAll) {
    data().AddEarning(10);
    data().AddDiamond(3);
    // Recording starts after the two additions, so the list holds just what the Consume calls
    // raise: nothing for a refusal, one event for each success.
    record(EventConst::onUserEarningChangeEvent, EventConst::onUserDiamondChangeEvent);

    EXPECT_FALSE(data().ConsumeEarning(11));
    EXPECT_FALSE(data().ConsumeDiamond(4));
    EXPECT_THAT(events, IsEmpty());

    EXPECT_TRUE(data().ConsumeEarning(10));
    EXPECT_TRUE(data().ConsumeDiamond(3));
    EXPECT_EQ(data().curUserEarning, 0);
    EXPECT_EQ(data().curUserDiamond, 0);
    EXPECT_THAT(events, ElementsAre("onUserEarningChangeEvent", "onUserDiamondChangeEvent"));
}

TEST_F(Money, DiamondsStopAtTheLargestInt) {
    data().AddDiamond(2'000'000'000);
    // The plain sum of 4'000'000'000 would not fit an int; the total is held at 2'147'483'647
    // instead of wrapping round.
    data().AddDiamond(2'000'000'000);
    EXPECT_EQ(data().curUserDiamond, std::numeric_limits<int>::max());
}

TEST_F(Money, AFreePurchaseStillPaysWhenItCan) {
    data().AddEarning(6);
    // The flag lets a purchase through when the coins are missing, but it does not waive the
    // price. The first upgrade costs 5 of the 6 coins; with 1 coin left the next is refused
    // without the flag and given away with it. Levels go 1, 2, 4, and the analytics list names
    // just the purchase that was paid for.
    EXPECT_TRUE(data().onUpgradeWaterLvClick(1, true));
    EXPECT_EQ(data().curUserEarning, 1);
    EXPECT_FALSE(data().onUpgradeWaterLvClick(1, false));
    EXPECT_TRUE(data().onUpgradeWaterLvClick(2, true));
    EXPECT_EQ(data().curUserEarning, 1);
    EXPECT_EQ(data().curUserWaterInfo->waterLv, 4);
    EXPECT_THAT(analytics, ElementsAre("Level_up_5.00_1_Cilck"));
}

TEST_F(Money, ATapIsCutAfterTheFishBonusAndBeforeTheOtherFactors) {
    getWater(9);
    getFish(kMinnow);
    D_WaterDataCtrl::getInst().onRewardMutiplyClick();
    data().onAddClickEarningMutiply(7);
    data().startReleaseMonthCard();
    // The place of the cut shows in the result: 11 x 125 / 100 is cut from 13.75 to 13, and 13 x
    // 28 gives 364. Cutting after the last factor would give 385. The second line looks ten levels
    // ahead and cuts 28.75 to 28 in the same way.
    EXPECT_EQ(data().CurUserClickEarning(), (11 * 125 / 100) * 2 * 7 * 2);
    EXPECT_EQ(data().getBaseClickEarning(10), (23 * 125 / 100) * 2 * 7 * 2);
}

TEST_F(Money, ProsperityAndFishPlacesSumEverySource) {
    getFish(kMinnow);
    getLand(kPebbleLand);
    getOrnament(kFern);
    fillIsland(kFirstIsland, 2);
    data().curFeedFishAddProsperity = 1000;
    data().curAddFishMaxCount = 100;
    const auto won = newOrnament(kFern, OrnamentUserType::TreasureSale);
    data().onTreasureRewardOranment(won);
    data().onTreasureRewardLand(
        std::make_shared<UserLandInfo>(tables.getLandInfo(kPebbleLand), LandUserType::TreasureSale));
    // The terms follow the order of the calls above, so the last 1 and 20 are the fern and the
    // land won from the treasure. Goods won there count as much as bought ones, and removing the
    // won fern takes exactly its 1 off 1059.
    EXPECT_EQ(data().CurUserProsperity(), 5 + 20 + 1 + 12 + 1000 + 1 + 20);
    EXPECT_EQ(data().CurFishMaxCount(), 10 + 2 + 3 + 100);

    EXPECT_FALSE(data().RemoveOrnamentInfoLst(data().curPackageUserOrnamentInfoLst[0]));
    EXPECT_TRUE(data().RemoveOrnamentInfoLst(won));
    EXPECT_EQ(data().CurUserProsperity(), 1058);
}

using Water = EconomyFixture;

TEST_F(Water, LeavesARewardAtEachRewardLevelPassed) {
    D_WaterDataCtrl& water = D_WaterDataCtrl::getInst();
    EXPECT_EQ(water.CurUpgradeLevelPriceX10(), 272);
    EXPECT_EQ(water.CurUpgradeLevelPriceX100(), 10'341'983);

    // A hundred levels on top of the first reach 101, which passes the reward levels 10, 20, 40,
    // 60, 80 and 100. Unclaimed rewards wait for the player, and each of the six claims doubles
    // the tap: 1154 x 2^6.
    getWater(100);
    int claims = 0;
    while (water.onRewardMutiplyClick())
        ++claims;
    EXPECT_EQ(claims, 6);
    EXPECT_EQ(data().CurUserClickEarning(), 1154 * 64);
}

TEST_F(Water, StopsAtTheTopAndChargesOnlyForTheLevelsGained) {
    getWater(1997);
    // getCurUpgradeWaterLv(n) is the price of leaving level n. From 1998 just two levels remain,
    // so a request for 100 costs the prices at 1998 and 1999 and leaves the one extra coin.
    const BigInt price = AllMathfUtils::getCurUpgradeWaterLv(1998) + AllMathfUtils::getCurUpgradeWaterLv(1999);
    data().AddEarning(price + 1);
    EXPECT_TRUE(data().onUpgradeWaterLvClick(100, false));
    EXPECT_EQ(data().curUserEarning, 1);
    EXPECT_FALSE(data().onUpgradeWaterLvClick(1, true));
    EXPECT_EQ(data().curUserWaterInfo->waterLv, 2000);
    EXPECT_EQ(data().getBaseClickEarning(100), data().CurUserClickEarning());
}

using Loading = EconomyFixture;

TEST_F(Loading, ANewGameCountsItsStartAndSellsOnlyTheCatalogue) {
    // A start adds one to this count, so it reads 2 here and 3 after one restart.
    EXPECT_EQ(data().loginNum, 2);
    EXPECT_EQ(data().curStayDay, 1);
    EXPECT_EQ(data().CurUserClickEarning(), 1);
    EXPECT_EQ(data().curSaleFishInfoLst.size(), 3);
    EXPECT_EQ(data().curSaleLandInfoLst.size(), 2);
    EXPECT_EQ(data().curSaleOrnamentInfoLst.size(), 3);
    EXPECT_THAT(log::problems(), IsEmpty());
}

TEST_F(Loading, ARestartBringsBackTheStateAndRebuildsTheCaches) {
    fillIsland(kFirstIsland, 4);
    getFish(kMinnow);
    getOrnament(kFern);
    getWater(30);
    data().AddEarning(77);
    data().Password = "hunter2";
    // A gift that has been used up must stay away: loading may not fill the dictionary with its
    // starting set again.
    data().curUserGiftInfoDic.erase(GiftType::Advance);
    LanguageMgr::getInst().loadSave(LanguageMgr::kChinese);
    // Read after the last change to the state and before the restart, since afterwards data()
    // gives the rebuilt figures that these are compared with.
    const BigInt perSecond = data().CurUserSecondEarning();
    const BigInt perTap = data().CurUserClickEarning();

    restart(60);
    EXPECT_EQ(data().curUserEarning, 77);
    EXPECT_EQ(data().CurUserSecondEarning(), perSecond);
    EXPECT_EQ(data().CurUserClickEarning(), perTap);
    EXPECT_EQ(data().lastOfflineTime, data().curStartGameTime);
    EXPECT_EQ(data().loginNum, 3);
    EXPECT_EQ(data().curStayDay, 1);
    EXPECT_EQ(data().Password, "hunter2");
    EXPECT_EQ(data().curUserGiftInfoDic.size(), 2);
    EXPECT_EQ(LanguageMgr::getInst().languageId, LanguageMgr::kChinese);
}

TEST_F(Loading, BindingAgainDoesNotDoubleTheTick) {
    fillIsland(kFirstIsland, 1);
    // A second binding must replace the first. If both stayed, one tick would count twice and the
    // island's time would read 2.
    data().InitDataCtrl();
    tick();
    EXPECT_EQ(island(kFirstIsland).curEarningTotalTime, 1);
}

TEST_F(Loading, ANewDayRenewsTheDailyGoalsAndTheSeventhTheWeekly) {
    D_TaskDataCtrl::getInst().AddTaskProgress(50, TaskType::ClickEarning);
    for (const auto& task : data().curUserTaskInfoLst)
        D_TaskDataCtrl::getInst().RewardTask(*task);
    data().onTaskRewardClick(*data().curDailyTaskRewardInfoLst[0]);
    data().onTaskRewardClick(*data().curWeekTaskRewardInfoLst[0]);
    data().curFeedFishLimitedCount = 0;

    // The first start is day one, so five restarts reach day six: daily values are renewed, while
    // the week's points and its claimed reward stay. The sixth restart, below, begins the seventh
    // day, where curStayDay goes back to 0 and the weekly values are cleared.
    for (int day = 2; day <= 6; ++day)
        restart(kDay);
    EXPECT_EQ(data().curFeedFishLimitedCount, 5);
    EXPECT_EQ(data().curDailyLivness, 0);
    EXPECT_EQ(data().curUserTaskInfoLst[0]->curTaskConditionNum, 0);
    EXPECT_FALSE(data().curUserTaskInfoLst[0]->isTakeLivness);
    EXPECT_TRUE(data().curUserTaskInfoLst[1]->isTakeLivness) << "not a daily task";
    EXPECT_TRUE(data().onTaskRewardClick(*data().curDailyTaskRewardInfoLst[0]));
    EXPECT_FALSE(data().onTaskRewardClick(*data().curWeekTaskRewardInfoLst[0]));
    EXPECT_EQ(data().curWeekLivness, 27);

    restart(kDay);
    EXPECT_EQ(data().curStayDay, 0);
    EXPECT_EQ(data().curWeekLivness, 0);
    EXPECT_FALSE(data().curWeekTaskRewardInfoLst[0]->curIsTake);
}

TEST_F(Loading, TheMonthCardEndsAtTheFirstStartAfterItsTime) {
    fillIsland(kFirstIsland, 2);
    // Two cards add up to 60 days instead of the second restarting the first. The card still works
    // one second before that time and is gone at the start that falls exactly on it.
    data().continueReleaseMonthCard();
    data().continueReleaseMonthCard();
    EXPECT_TRUE(data().getDailyReward());

    restart(60 * kDay - 1);
    EXPECT_EQ(data().CurUserSecondEarning(), 3);
    EXPECT_EQ(data().curUserMonthCardInfo->CurOfflineEarningMutiply(), 1.5F);
    EXPECT_FALSE(data().getDailyReward());

    restart(1);
    EXPECT_EQ(data().CurUserSecondEarning(), 1);
    EXPECT_EQ(data().CurUserClickEarning(), 1);
    EXPECT_FALSE(data().curUserMonthCardInfo->IsTakeDailyReward());
}

TEST_F(Loading, ANewIdDiffersFromThoseOfTheRunBefore) {
    // A set drops duplicates, so six entries from three runs of two ornaments prove that no id
    // came twice, even across restarts.
    std::set<std::int64_t> ids;
    for (int run = 0; run < 3; ++run) {
        ids.insert(getOrnament(kFern)->uniqueID);
        const auto won = newOrnament(kFern, OrnamentUserType::TreasureSale);
        data().onTreasureRewardOranment(won);
        ids.insert(won->uniqueID);
        restart();
    }
    EXPECT_EQ(ids.size(), 6);
    // The id joins digits as text and does not add numbers: a start time of 500 would give
    // 11001501.
    EXPECT_EQ(*ids.begin(), std::stoll("11001" + std::to_string(data().curStartGameTime + 1)));
}

using Records = EconomyFixture;

TEST_F(Records, TheGuideCompletesAStepOnceAndOpensItsGate) {
    UserGuideInfo& guide = *data().curUserGuideInfo;
    EXPECT_FALSE(guide.IsCompleteGuide(1));
    EXPECT_TRUE(guide.getGuideInfo(1));
    EXPECT_TRUE(guide.AddCompleteGuideID(1));
    // The repeat is refused and leaves no second analytics entry.
    EXPECT_FALSE(guide.AddCompleteGuideID(1));
    EXPECT_FALSE(guide.getGuideInfo(1));
    EXPECT_TRUE(guide.IsExitMainGuide());
    EXPECT_THAT(analytics, ElementsAre("GuideStep_1_Exit"));

    // With the guide switched off, a step that was never completed counts as done, so nothing that
    // waits for it stays shut.
    GameMgr::getInst().isGuide = false;
    EXPECT_TRUE(guide.IsCompleteGuide(1700));
}

TEST_F(Records, TheTreasureBoxDrawsByItsChancesAndCyclesItsRarities) {
    UserTreasureBoxInfo& box = *data().curUserTreasureBoxInfo;
    std::array<int, 4> draws{};
    // at() throws for an index outside 0 to 3, so a draw beyond the table fails the test instead
    // of writing past the array.
    for (int i = 0; i < 4000; ++i)
        ++draws.at(box.getRandomRewardIndex());
    // 1040 and 1960 are 26 and 49 percent of 4000 draws. The margin of 120 is close to four
    // standard deviations, wide enough for random draws to stay inside it almost without fail.
    EXPECT_NEAR(draws[0], 1040, 120);
    EXPECT_EQ(draws[2], 0);
    EXPECT_NEAR(draws[3], 1960, 120);

    EXPECT_EQ(box.getRandomRewardInfo_Normal(3)->curKnapsackIdsDic.at(kDoubler), 4);
    EXPECT_EQ(box.getRandomRewardInfo_Ads(3)->curKnapsackIdsDic.at(kTripler), 40);
    EXPECT_FALSE(box.getRandomRewardInfo_Normal(4));

    // Two rarities take turns, so the third reward is the first one again while the index simply
    // keeps growing.
    for (const int id : {kFern, kPlateau, kFern}) {
        EXPECT_EQ(box.getReward2Info().id, id);
        ++box.curReward2Index;
    }
}

// Only a box that has taken a rarity back holds one: not one before its first wait, nor one whose waits end together.
// It takes back only the rarity that it gave last, and only one, since any other would leave the player without one
// and give them another twice.
TEST_F(Records, TheTreasureBoxHoldsBackOnlyTheRarityThatItGaveLast) {
    constexpr std::int64_t kNow = 63'900'000'000;
    constexpr BoxRewardInfo kFernPrize{.typeIndex = BoxRewardInfo::kOrnament, .id = kFern};
    constexpr BoxRewardInfo kPlateauPrize{.typeIndex = BoxRewardInfo::kLand, .id = kPlateau};
    UserTreasureBoxInfo& box = *data().curUserTreasureBoxInfo;
    EXPECT_FALSE(box.holdsRarityBack());
    box.state_1_EndTime = kNow + 300;
    box.state_2_EndTime = kNow + 300;
    EXPECT_FALSE(box.holdsRarityBack());

    box.state = TreasureBoxState::State_1;
    EXPECT_FALSE(box.holdRarityBack(kFernPrize, kNow)) << "the box has given none";
    // The index points at the next rarity to give. At 2, the last one given was at 1, the plateau,
    // so that is the one the box may take back.
    box.curReward2Index = 2;
    box.state = TreasureBoxState::None;
    EXPECT_FALSE(box.holdRarityBack(kPlateauPrize, kNow)) << "the player has no box";
    box.state = TreasureBoxState::State_1;
    // Type and id must both match: these are the other rarity, the right type with a wrong id, and
    // the right id with a wrong type.
    for (const BoxRewardInfo& other : {kFernPrize, BoxRewardInfo{.typeIndex = BoxRewardInfo::kLand, .id = kPebbleLand},
                                       BoxRewardInfo{.typeIndex = BoxRewardInfo::kOrnament, .id = kPlateau}})
        EXPECT_FALSE(box.holdRarityBack(other, kNow)) << other.typeIndex << " " << other.id;
    EXPECT_FALSE(box.holdsRarityBack());
    EXPECT_EQ(box.curReward2Index, 2);

    EXPECT_TRUE(box.holdRarityBack(kPlateauPrize, kNow));
    EXPECT_TRUE(box.holdsRarityBack());
    EXPECT_FALSE(box.holdRarityBack(kFernPrize, kNow)) << "the box holds one back already";
    // The rarity taken back is the next to be given, so the player gets it after all and the turn
    // order is kept.
    EXPECT_EQ(box.getReward2Info(), kPlateauPrize);
}

} // namespace
} // namespace tess
