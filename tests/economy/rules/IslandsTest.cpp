/*
 * Runs the economy's island rules through the singletons of the data and group controllers, on a
 * fixture that can fill slots, grant items and let time pass in ticks. Each test sets up a small
 * state, acts on it and compares exact whole numbers, so a changed rounding step or order of
 * factors shows up. The last part drives two ad offers through one shared loop, with the fixture
 * itself standing in for the tutorial.
 */
#include "economy/UserOrnamentGroupEditorData.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "engine/assets/Assets.h"
#include "framework/seams/Tutorial.h"
#include "support/EconomyFixture.h"

namespace tess {
namespace {

using namespace small;
using testing::ElementsAre;

struct Islands : EconomyFixture {
    static D_OrnamentGroupCtrl& groups() { return D_OrnamentGroupCtrl::getInst(); }
};

TEST_F(Islands, PriceSlotsByTheirIndexOverAllGroups) {
    std::vector<BigInt> prices;
    for (int slot = 1; slot <= 4; ++slot)
        prices.push_back(groups().getCurOrnamentGroupOrnamentBuyPrice(kFirstIsland, slot));
    EXPECT_THAT(prices, ElementsAre(1, 1, 55, 121));
    EXPECT_EQ(groups().getCurOrnamentGroupOrnamentBuyPrice(kSecondIsland, 1), 266 * 150 / 100);
    // Whole-number division cuts the fraction: 1815 / 10 gives 181.
    EXPECT_EQ(island(kSecondIsland).UnLock_Price(), 121 * 15 / 10);
}

// The first ornament earns nothing, so filling one slot raises the prosperity event alone; the
// second adds an earning and raises both, the earning event first. Slots 2 to 4 give 1, 3 and 6,
// and the second island adds 68, which makes 78.
TEST_F(Islands, EarnByTheirOrnamentsWithTheWholePartOfEarlierFactors) {
    record(EventConst::onScendEarningUpdateEvent, EventConst::onProsperityUpdateEvent);
    fillIsland(kFirstIsland, 1);
    EXPECT_EQ(data().CurUserSecondEarning(), 0);
    fillIsland(kFirstIsland, 2);
    EXPECT_THAT(events, ElementsAre("onProsperityUpdateEvent", "onScendEarningUpdateEvent", "onProsperityUpdateEvent"));

    fillIsland(kFirstIsland, 4);
    fillIsland(kSecondIsland, 2);
    EXPECT_EQ(data().CurUserSecondEarning(), 1 + 3 + 6 + 34 * 2);
}

// The fraction is dropped per slot and per step, so the order of factors matters. The last step
// turns 33, 9 and 21 into 42, 11 and 27, together 80, whereas raising their sum of 63 by 30 % at
// once would give 81.
TEST_F(Islands, CutEachSlotsEarningAfterEachPercentage) {
    fillIsland(kFirstIsland, 4);
    data().onAddOrnamentTypeMutiply(OrnamentType::Plant, 9);
    data().onAddSecondEarningMutiply(3);
    getFish(kMinnow);
    getOrnament(kFern);
    getOrnament(kBoulder);
    // 9, 3 and 6 become 11, 3 and 7 by the fish; then 33, 9 and 21; then 30 % more.
    EXPECT_EQ(groups().getCurOrnamentGroupOrnamentEarning(kFirstIsland, 2), 42);
    EXPECT_EQ(data().CurUserSecondEarning(), 42 + 11 + 27);
    EXPECT_FALSE(data().onAddOrnamentTypeMutiply(OrnamentType::Group, 2));
}

TEST_F(Islands, SellTheFirstLevelForOneCoinAndNoneWhileLocked) {
    UserOrnamentGroupInfo& first = island(kFirstIsland);
    EXPECT_EQ(first.curUpgradeVauleX1, 1);
    EXPECT_EQ(first.getUpgradeLvValue(2), (12 + 15) * 2);
    EXPECT_EQ(island(kSecondIsland).curUpgradeVauleX1, 12 * 2 * 2);
    EXPECT_EQ(island(kSecondIsland).curSingleEarning, 25 * 3 * 3);

    data().AddEarning(1000);
    // One step here costs 48 and the balance is 1000, so it is not a lack of coins that refuses
    // it.
    EXPECT_FALSE(groups().onOrnamentGroupUpgrade(island(kSecondIsland), 1));
    EXPECT_FALSE(groups().onOrnamentGroupUpgrade(first, 5));
    EXPECT_FALSE(groups().onOrnamentGroupUpgrade(first, 100));
    EXPECT_TRUE(groups().onOrnamentGroupUpgrade(first, 1));
    // Just the one coin of the accepted step is gone, which also shows that the three refused
    // calls charged nothing.
    EXPECT_EQ(data().curUserEarning, 999);
    EXPECT_EQ(first.curSingleEarning, 32 * 3);
}

TEST_F(Islands, StopAtTheTopLevel) {
    UserOrnamentGroupInfo& first = island(kFirstIsland);
    first.lv = 795;
    // The level was set by hand, so the figures that depend on it are worked out again before the
    // price is asked.
    first.updateCurSingleEarning();
    const BigInt fiveLevels = first.getUpgradeLvValue(5);
    data().AddEarning(100 * fiveLevels);
    // Ten levels are asked for but five are left up to 800. The call still succeeds, and it
    // charges for those five alone: 100 shares less one leaves 99.
    EXPECT_TRUE(groups().onOrnamentGroupUpgrade(first, 10));
    EXPECT_FALSE(groups().onOrnamentGroupUpgrade(first, 1));
    EXPECT_EQ(data().curUserEarning, 99 * fiveLevels);
    EXPECT_EQ(first.lv, 800);

    first.updateCurSingleEarning();
    EXPECT_EQ(first.curNextSingleEarningX1, first.curSingleEarning);
}

TEST_F(Islands, PileUpCoinsWithinTheirWindowAndDiamondsWithoutEnd) {
    tick(100);
    EXPECT_EQ(island(kFirstIsland).curEarningTotalTime, 0) << "no land yet";

    fillIsland(kFirstIsland, 1);
    // A coin planted on an island that has no ornament yet. If it were counted, the total below
    // would be 4426 and not 4425.
    island(kSecondIsland).curEarning = 1;
    tick(4200);
    EXPECT_EQ(groups().getCurTotalOrnamentEarning(), 59 * 75);
    EXPECT_EQ(groups().getCurTotalOrnamentDiamond(), 14 * 2);
    EXPECT_EQ(island(kFirstIsland).curEarningPercent(), 1);

    groups().ClearCurTotalOrnamentEarning();
    groups().ClearCurTotalOrnamentDiamond();
    // Long enough for one more portion of 75 coins, too short for a second one or for any
    // diamonds.
    tick(119);
    EXPECT_EQ(groups().getCurTotalOrnamentEarning(), 75);
    EXPECT_EQ(groups().getCurTotalOrnamentDiamond(), 0);
}

TEST_F(Islands, ShowADotOnSlotsThatCanBeBoughtNow) {
    D_RedPointDataCtrl& dots = D_RedPointDataCtrl::getInst();
    fillIsland(kFirstIsland, 2);
    // Slot 3 costs 55, so 54 coins fall one short and the next coin brings the dot.
    data().AddEarning(54);
    EXPECT_FALSE(dots.haveOrnamentGroupRed());
    data().AddEarning(1);
    EXPECT_TRUE(dots.haveOrnamentGroupRed());
    EXPECT_TRUE(dots.isOrnamentGroupRed(kFirstIsland, 3));
    dots.closeOrnamentGroupRed(kFirstIsland, 3);
    EXPECT_FALSE(dots.isOrnamentGroupRed(kFirstIsland, 3));

    data().AddEarning(1'000'000);
    dots.RefreshInitOrnamentGroupRedInfo();
    // A million coins do not help while the first island still has empty slots; once all four are
    // filled, the same balance is enough.
    EXPECT_FALSE(dots.isOrnamentGroupRed(kSecondIsland));
    fillIsland(kFirstIsland, 4);
    dots.RefreshInitOrnamentGroupRedInfo();
    EXPECT_TRUE(dots.isOrnamentGroupRed(kSecondIsland));
}

TEST_F(Islands, ReadTheirLayoutsAndReportABrokenOne) {
    assets().provide("Data/OrnamentGroupData/1.json", R"json({"land": 1101, "ornaments":
        [{"id": 60102, "localPosition": "(1, 0, 2)", "localEurAngle": "(0, 90, 0)", "lossySacle": "(1, 1, 1)"}]})json");
    const auto layout = UserOrnamentGroupEditorData::load(1);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->getCopyUserOrnamentInfo().at(0)->localPosition, "(1, 0, 2)");
    EXPECT_THAT(log::problems(), testing::IsEmpty());

    assets().provide("Data/OrnamentGroupData/2.json", R"({"land": 1101})");
    // The text is valid JSON but lacks the ornaments, so loading yields nothing and logs one
    // problem.
    EXPECT_FALSE(UserOrnamentGroupEditorData::load(2));
    EXPECT_EQ(log::problems().size(), 1);
}

struct AdOffers : EconomyFixture, ITutorial {
    bool IsCompleteGuide(int id) const override { return id <= lastCompleteStep; }
    int lastCompleteStep = 1600;
};

TEST_F(AdOffers, WaitForTheTutorialThenComeAndGoInTheirOwnRhythms) {
    plug<ITutorial>(*this);
    // Longer than both waits below, 120 and 180. None of it may count, because the tutorial has
    // not reached step 1700 yet.
    tick(200);
    lastCompleteStep = 1700;

    const std::tuple<AdsOffer&, int, int> cases[]{{D_FishDataCtrl::getInst(), 120, 60},
                                                  {D_OrnamentGroupCtrl::getInst(), 180, 30}};
    for (const auto& [offer, wait, lifetime] : cases) {
        tick(wait - 1);
        EXPECT_FALSE(offer.AdsCreateFlag());
        tick(1);
        EXPECT_TRUE(offer.AdsCreateFlag());
        // An offer that nobody takes up does not run out: 500 exceeds both lifetimes, which start
        // with AddAdsCreateInfo.
        tick(500);

        int unmarked = 0;
        offer.AddAdsCreateInfo({.id = 1, .unmarkItem = [&unmarked] { ++unmarked; }});
        tick(lifetime - 1);
        EXPECT_TRUE(offer.CurAdsCreateInfo());
        tick(1);
        EXPECT_EQ(unmarked, 1);
        EXPECT_FALSE(offer.AdsCreateFlag() || offer.CurAdsCreateInfo());
        // The island offer's clock also ran during the fish round, for 120 + 500 + 60 = 680 ticks.
        // Clearing it lets its wait of 180 start afresh in the next round.
        D_OrnamentGroupCtrl::getInst().ClearAdsCreateInfo();
    }
}

} // namespace
} // namespace tess
