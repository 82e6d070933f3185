/*
 * Plays skills, items and goals through their controllers and reads the effect back from data(),
 * the toasts and the recorded events. tick() passes seconds in a running game and restart() passes
 * them while it is closed, so timed effects are checked on both sides of their end. Rewards come
 * in through AllRewardMgr, which either applies an item at once or leaves it in the knapsack for
 * later use. Tasks and prosperity stages pay out when claimed.
 */
#include "economy/controllers/D_BuffCtrl.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "economy/controllers/D_ProsperityDataCtrl.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "economy/rewards/AllRewardMgr.h"
#include "support/EconomyFixture.h"

namespace tess {
namespace {

using namespace small;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = ShowUseKanpsackType;

struct Skills : EconomyFixture {
    static UserSkillInfo& skill(SkillType type) { return *D_SkillDataCtrl::getInst().getUserSkillInfo(type); }

    // Unlocks the skill first, so that a refusal can come just from the skill still running or
    // cooling down.
    static bool release(SkillType type) {
        skill(type).isUnlock = true;
        return D_SkillDataCtrl::getInst().ReleaseSkill(skill(type));
    }
};

TEST_F(Skills, RunThenCoolDownThenAreReady) {
    EXPECT_TRUE(release(SkillType::Skill3));
    // The effect lasts through 41 ticks and ends on the next. The 600 seconds of cooling down are
    // counted from that end, not from the release.
    tick(41);
    EXPECT_EQ(data().CurUserClickEarning(), 2);
    tick(1);
    EXPECT_EQ(data().CurUserClickEarning(), 1);
    tick(599);
    EXPECT_FALSE(release(SkillType::Skill3));
    tick(1);
    EXPECT_TRUE(release(SkillType::Skill3));
}

TEST_F(Skills, RunOutWhileTheGameIsClosed) {
    release(SkillType::Skill3);
    restart(10);
    EXPECT_EQ(data().CurUserClickEarning(), 2);
    // An hour covers both the effect and its cool-down, so the skill must come back ready and not
    // resume where it stopped.
    restart(3600);
    tick(2);
    EXPECT_EQ(skill(SkillType::Skill3).state, SkillState::None);
    EXPECT_EQ(data().CurUserClickEarning(), 1);
}

TEST_F(Skills, CoolDownFasterByWholeTenthsWithAMonthCard) {
    release(SkillType::Skill1);
    // The card starts after the release, so the shorter wait must also reach a skill that is
    // already under way.
    data().startReleaseMonthCard();
    EXPECT_EQ(skill(SkillType::Skill1).EndCDTime() - skill(SkillType::Skill1).endSkillTime, 420);
}

TEST_F(Skills, AnnounceThemselvesAndAreAllResetByAnAd) {
    getWater(9);
    for (const SkillType type : {SkillType::Skill1, SkillType::Skill2, SkillType::Skill3})
        release(type);
    EXPECT_THAT(screen.toasts, ElementsAre("Fins\ntapping", "Tide\n22.00", "Touch\n290%"));

    // Recorded after the releases, so the three events are the skills being ended by the reset.
    // The tap falls back to 11, the plain value at water level 10, and the ad can be used again
    // after 900 seconds.
    record(EventConst::onSKillEndEvent);
    D_SkillDataCtrl::getInst().ResetAllSkill();
    EXPECT_EQ(events.size(), 3);
    EXPECT_EQ(data().CurUserClickEarning(), 11);
    EXPECT_EQ(data().lastSkill_AD_CDTime, data().curStartGameTime + 900);
}

TEST_F(Skills, UnlockWithTheWaterAndLevelUpForDiamonds) {
    getWater(8);
    EXPECT_FALSE(D_SkillDataCtrl::getInst().activeDianEvent());
    getWater(1);
    EXPECT_TRUE(D_SkillDataCtrl::getInst().activeDianEvent());

    UserSkillInfo& first = skill(SkillType::Skill1);
    // 59 diamonds pay for one level and leave too few for the next. UpgradeLv() itself charges
    // nothing and stops at level 10, however many levels it is asked for.
    data().AddDiamond(59);
    EXPECT_TRUE(data().UpgradeSkillLv(first.Diamond_cost(), first, 1));
    EXPECT_FALSE(data().UpgradeSkillLv(first.Diamond_cost(), first, 1));
    EXPECT_EQ(first.EffectTime(), 90);
    first.UpgradeLv(50);
    EXPECT_EQ(first.lv, 10);
    EXPECT_EQ(first.EffectValue(), 1) << "past the row's lists";
}

struct Items : EconomyFixture {
    static constexpr int kPerSecond = 10;
    static constexpr int kAnHoursCoins = 3600 * kPerSecond;

    // This island earns the 10 coins a second on which the expected sums below rest, so kPerSecond
    // must change along with it.
    Items() { fillIsland(kFirstIsland, 4); }

    static void use(int id, Mode mode = Mode::Tips, int count = 1) {
        AllRewardMgr::getInst().onUseKnapsackEvent(id, count, mode);
    }
};

TEST_F(Items, EqualBuffsLastLongerAndUnequalOnesAddUp) {
    record(EventConst::onBuffAddEvent, EventConst::onBuffRemoveEvent);
    for (const int id : {kDoubler, kDoubler, kTripler})
        use(id);
    // Three tonics raise two events because the second doubler just lengthens the first.
    EXPECT_EQ(events.size(), 2);
    tick(600);
    // Unequal buffs are added, 2 + 3 = 5, not multiplied to 6. The tripler ends one tick later and
    // leaves the doubler's 2.
    EXPECT_EQ(data().CurUserSecondEarning(), 5 * kPerSecond);
    tick(1);
    EXPECT_EQ(data().CurUserClickEarning(), 2);
    EXPECT_EQ(D_BuffCtrl::getInst().curUserBuffInfoLst().at(0)->durationTime(), 3600);

    use(kTripler);
    // Both buffs run out during the two hours, but a tick removes one of them: the doubler goes
    // first, which leaves 3 for one more second.
    restart(7200);
    tick(1);
    EXPECT_EQ(D_BuffCtrl::getInst().CurBuffMutiply(), 3) << "one expires a second";
    tick(1);
    EXPECT_EQ(data().CurUserSecondEarning(), kPerSecond);
}

TEST_F(Items, TakeEffectAndSaySo) {
    for (const int id : {kDiamondBag, kFishPlaces, kPlantCharm, kSecondCharm, kTapCharm, kDoubler})
        use(id, Mode::Tips, 3);
    EXPECT_EQ(data().curUserDiamond, 300);
    EXPECT_EQ(data().CurFishMaxCount(), 16);
    EXPECT_EQ(data().CurUserSecondEarningNoBuff(), (2 + 3 + 6) * 2);
    EXPECT_EQ(data().CurUserClickEarning(), 4);
    EXPECT_THAT(screen.toasts, ElementsAre("300 diamonds", "3 places", "Plants", "Islands", "Taps", "Used Tonic"));
}

TEST_F(Items, ABundleGoesIntoTheKnapsackButForItsAutomaticItems) {
    constexpr int kUnknown = 77;
    // The bag goes into the knapsack, the unknown id is passed over, and the diamonds are paid on
    // the spot, 5 for each of the two bundles.
    const RewardInfo bundle{{{kDiamondBag, 3}, {kUnknown, 1}, {kDiamond, 5}}, RewardPanelType::Task};
    AllRewardMgr::getInst().GetRewardPopoutEvent(bundle, Mode::None);
    AllRewardMgr::getInst().GetRewardPopoutEvent(bundle, Mode::None);
    EXPECT_EQ(data().curUserDiamond, 10);
    EXPECT_THAT(analytics, ElementsAre("Get_2000_3", "Get_2000_3"));
    EXPECT_EQ(screen.rewards.size(), 2);
    EXPECT_THAT(screen.toasts, IsEmpty());

    D_KnapsackDataCtrl& knapsack = D_KnapsackDataCtrl::getInst();
    EXPECT_TRUE(knapsack.haveRedPointKnapsack());
    // Six bags are held. Asking for 5 leaves one; asking for 5 again uses that one and still
    // succeeds. It fails once none is left. The first use also clears the red point, although a
    // bag remains.
    EXPECT_TRUE(knapsack.UseKnapsack(kDiamondBag, 5));
    EXPECT_FALSE(knapsack.haveRedPointKnapsack());
    EXPECT_TRUE(knapsack.UseKnapsack(kDiamondBag, 5));
    EXPECT_FALSE(knapsack.UseKnapsack(kDiamondBag, 1));
}

TEST_F(Items, CoinsArePaidOnceInEveryModeAndIgnoreBuffs) {
    use(kDoubler, Mode::None);
    for (const Mode mode : {Mode::None, Mode::Tips, Mode::CheckTips}) {
        data().curUserEarning = 0;
        use(kAutoCoins, mode);
        // Without a toast the coins are paid at once; in the other modes they arrive within three
        // ticks. The doubler applies to the income of those ticks, 3 x 2 x 10 = 60, and not to the
        // 36'000 coins.
        EXPECT_EQ(data().curUserEarning, mode == Mode::None ? kAnHoursCoins : 0);
        tick(3);
        EXPECT_EQ(data().curUserEarning, kAnHoursCoins + 3 * 2 * kPerSecond);
    }
    EXPECT_THAT(screen.toasts, ElementsAre("Coins: 36.00K", "Coins: 36.00K"));
}

TEST_F(Items, CoinsOnTheirWaySurviveAPauseAndAQuit) {
    use(kHourOfCoins, Mode::CheckTips);
    // Coins still on their way are paid into the save when the game pauses. The ticks after the
    // pause must not pay them again, which is why the final sum holds exactly two payments and 30
    // coins of income.
    game->notifyPause(true);
    EXPECT_EQ(ArchiveMgr::getInst().curArchive->curUserEarning, kAnHoursCoins);
    game->notifyPause(false);
    tick(3);

    use(kHourOfCoins, Mode::CheckTips);
    restart();
    EXPECT_EQ(data().curUserEarning, 2 * kAnHoursCoins + 3 * kPerSecond);
}

TEST(ShopRow, SumsAnItemListedTwiceAndSkipsBrokenEntries) {
    // An entry is an id and a count joined by a bar. "9" has no count and "" has neither, so both
    // are skipped, while the two entries for 7 add up to 5.
    const ShopInfo row{.knapsackIds = {"7|2", "9", "", "8|1", "7|3"}};
    const Dictionary<int, int> expected{{7, 5}, {8, 1}};
    EXPECT_EQ(AllRewardMgr::getSwitchRewardInfo(row, RewardPanelType::Shop).curKnapsackIdsDic, expected);
}

using Goals = EconomyFixture;

TEST_F(Goals, ATaskPaysItsPointsOnce) {
    D_TaskDataCtrl& tasks = D_TaskDataCtrl::getInst();
    // Stops the test here if the list is empty, since its first element is used below.
    ASSERT_EQ(tasks.CurDailyTaskInfoLst().size(), 1);
    tasks.AddTaskProgress(49, TaskType::ClickEarning);
    EXPECT_FALSE(tasks.activeDianEvent());
    tasks.AddTaskProgress(1, TaskType::ClickEarning);
    EXPECT_TRUE(tasks.activeDianEvent());

    EXPECT_TRUE(tasks.RewardTask(*tasks.CurDailyTaskInfoLst()[0]));
    EXPECT_FALSE(tasks.RewardTask(*tasks.CurDailyTaskInfoLst()[0]));
    EXPECT_FALSE(tasks.activeDianEvent());
    EXPECT_EQ(data().curDailyLivness, 20);
}

TEST_F(Goals, TheProsperityStageIsTheFirstUnclaimed) {
    D_ProsperityDataCtrl& stages = D_ProsperityDataCtrl::getInst();
    // Reads the stage afresh on each call: its id, the progress within it, its length, and the end
    // of the stage that the player's prosperity has reached.
    const auto shown = [&] {
        return std::vector<std::int64_t>{stages.CurStageProsperityInfo()->curProsperityInfo->id,
                                         stages.CurStageProsperityValue(), stages.CurStageProsperityDuration(),
                                         stages.CurStageMaxValue()};
    };
    const auto claim = [&] { return stages.onStageRewardClick(*stages.CurStageProsperityInfo()); };

    const auto whale = getFish(kWhale);
    // The whale brings 350 prosperity. Stage 1 is still unclaimed, so its progress is shown full
    // at 100, while the 600 belongs to the stage from 300 to 600 that 350 lies in.
    EXPECT_THAT(shown(), ElementsAre(1, 100, 100, 600));
    claim();
    claim();
    EXPECT_THAT(shown(), ElementsAre(3, 50, 300, 600));
    D_FishDataCtrl::getInst().RemoveFishInfoLst(whale);
    // Progress is prosperity less the stage's start and may go negative: 0 - 300. A claimed stage
    // does not open again when prosperity falls.
    EXPECT_THAT(shown(), ElementsAre(3, -300, 300, 100));

    getFish(kWhale);
    getFish(kWhale);
    // Two whales give 700, which is 400 into the stage but shown as 300. After the last claim
    // there is no further stage, so this one stays on show and cannot be claimed again.
    EXPECT_TRUE(claim());
    EXPECT_FALSE(claim());
    EXPECT_THAT(shown(), ElementsAre(3, 300, 300, 600));
}

} // namespace
} // namespace tess
