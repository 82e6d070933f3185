/*
 * Checks what fish, lands and ornaments cost and earn, when their rows unlock, and when the shop
 * and the album mark something as new. Prices and bonuses depend on what the player already owns,
 * so the tests first hand out goods and then ask the controllers. The sale rows in data() are
 * shared objects: the checks write lock counts and flags into them, and the tests read those back.
 */
#include "economy/controllers/Buyable.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/money/AllMathfUtils.h"
#include "support/EconomyFixture.h"

namespace tess {
namespace {

using namespace small;
using testing::ElementsAre;

struct Catalogues : EconomyFixture {
    static D_FishDataCtrl& fish() { return D_FishDataCtrl::getInst(); }
    static D_LandDataCtrl& lands() { return D_LandDataCtrl::getInst(); }
    static D_OrnamentDataCtrl& ornaments() { return D_OrnamentDataCtrl::getInst(); }
};

TEST_F(Catalogues, SmallFishAddToTheBonusAndHugeOnesMultiplyIt) {
    EXPECT_EQ(fish().CurFishAddMultiply(), 100);
    getFish(kMinnow);
    getFish(kPerch);
    // Recorded after the two small fish, so the list shows the whale alone. onFishChangeEvent
    // comes last, when the earnings and prosperity have already been announced.
    record(EventConst::onFishChangeEvent, EventConst::onProsperityUpdateEvent, EventConst::onScendEarningUpdateEvent,
           EventConst::onClickEarningUpdateEvent);
    getFish(kWhale);
    EXPECT_EQ(fish().CurFishAddMultiply(), 262);
    EXPECT_THAT(events, ElementsAre("onClickEarningUpdateEvent", "onScendEarningUpdateEvent", "onProsperityUpdateEvent",
                                    "onFishChangeEvent"));
}

TEST_F(Catalogues, EveryFishButOneFromAnAdRaisesThePrice) {
    EXPECT_EQ(fish().CurFishSalePrice(1), 1);
    data().onBuyAdsFishClick(std::make_shared<UserFishInfo>(tables.getFishInfo(kMinnow), UserFishType::Ads));
    EXPECT_EQ(fish().CurFishSalePrice(1), 1);
    data().onBuyBigFish(std::make_shared<UserFishInfo>(tables.getFishInfo(kWhale), UserFishType::Normal));
    EXPECT_EQ(fish().CurFishSalePrice(1.5F), 2166);
    EXPECT_EQ(fish().CurFishAllCount_AddAds(), 2);

    // One coin short of the 2166 just shown, so the purchase is refused and no fish is handed
    // over.
    data().AddEarning(2165);
    const auto perch = std::make_shared<UserFishInfo>(tables.getFishInfo(kPerch), UserFishType::Normal);
    EXPECT_FALSE(data().onBuyFishClick(perch, false));
    EXPECT_FALSE(fish().HaveUserFish(kPerch));
}

TEST_F(Catalogues, ALandGrowsDearerWithItsOwnCopiesOnly) {
    EXPECT_EQ(lands().CurLandSalePrice(kPebbleLand), 1'600'000);
    // One copy more than the price curve counts: the eleventh no longer raises the price, which
    // stays at the value for 10. The other land keeps its price throughout.
    for (int copy = 0; copy < 11; ++copy)
        getLand(kPlateau);
    EXPECT_EQ(lands().CurLandSalePrice(kPebbleLand), 1'600'000);
    EXPECT_EQ(lands().CurLandSalePrice(kPlateau), AllMathfUtils::getLandSalePrice_Big(100, 10) / 10);
}

TEST_F(Catalogues, AFamilyOfOrnamentsSharesItsPriceSteps) {
    const auto fern = getOrnament(kFern);
    EXPECT_EQ(ornaments().getCurOrnamentPrice(kFern), 121);
    EXPECT_EQ(ornaments().getCurOrnamentPrice(kReed), 1210);
    // The price one step back, which is also what the reed costs again once the fern is removed.
    // The boulder belongs to another family and is not affected.
    EXPECT_EQ(ornaments().getCurOrnamentPrePrice(kReed), 220);
    EXPECT_EQ(ornaments().getCurOrnamentPrice(kBoulder), 80);

    EXPECT_TRUE(data().RemoveOrnamentInfoLst(fern));
    EXPECT_FALSE(data().RemoveOrnamentInfoLst(fern));
    EXPECT_EQ(ornaments().getCurOrnamentPrice(kReed), 220);
}

TEST_F(Catalogues, EachFurtherOrnamentOfAFamilyEarnsMore) {
    // A braced list is evaluated from left to right, so the ornaments are acquired in this order.
    // Their places in the family set the earnings: 10, 15, 15, and 20 for a fourth.
    const std::array owned{getOrnament(kFern), getOrnament(kReed), getOrnament(kFern)};
    EXPECT_EQ(ornaments().totalEarning(), 10 + 15 + 15);
    EXPECT_EQ(ornaments().getCurOrnamentNextEarning(owned[0]->uniqueID), 20);
    EXPECT_EQ(ornaments().CurOrnamentNextEarning(*tables.getOrnamentInfo(kReed)), 20);

    // Those behind the removed ornament move up: the reed takes first place and falls from 15 to
    // 10, and the last fern keeps 15.
    data().RemoveOrnamentInfoLst(owned[0]);
    EXPECT_EQ(ornaments().getCurOrnamentEarning(owned[1]->uniqueID), 10);
    EXPECT_EQ(ornaments().totalEarning(), 10 + 15);
}

TEST_F(Catalogues, RowsUnlockByTheConditionsTheyList) {
    FishInfo& perch = *data().curSaleFishInfoLst[1];
    OrnamentInfo& boulder = *data().curSaleOrnamentInfoLst[2];
    getFish(kMinnow);
    getOrnament(kFern);
    EXPECT_FALSE(CanBuy2(perch));
    // CanBuy2() also writes the player's current count into the row, here one fish.
    EXPECT_EQ(perch.lock_curFishCount, 1);
    EXPECT_FALSE(CanBuy2(boulder));
    EXPECT_EQ(fish().getUnFishCount2(), 2);

    getFish(kMinnow);
    getLand(kPebbleLand);
    EXPECT_TRUE(CanBuy2(perch));
    EXPECT_TRUE(CanBuy2(boulder)) << "its ornament cell is not among its condition types";
    // CanBuy2() looks at the unlock conditions alone, while CanBuy() also needs the price, 80
    // coins for the boulder.
    EXPECT_FALSE(CanBuy(boulder));
    data().AddEarning(80);
    EXPECT_TRUE(CanBuy(boulder));
}

TEST_F(Catalogues, ARowIsFlaggedEachTimeItTurnsBuyable) {
    OrnamentInfo& fern = *data().curSaleOrnamentInfoLst[0];
    EXPECT_FALSE(ornaments().haveFunctionDianOrnament());
    data().AddEarning(22);
    EXPECT_TRUE(ornaments().haveFunctionDianOrnament());
    EXPECT_THAT(ornaments().haveFunctionRedPoint_Sort(), ElementsAre(true, false, false, false, false));

    // Lowering the flag stands for the player having seen it. The row stays buyable, so asking
    // again must not raise it.
    fern.showDianFlag = false;
    EXPECT_FALSE(ornaments().haveFunctionDianOrnament());
    data().ConsumeEarning(1);
    // Called for its effect, not its answer: the row has to be seen as too dear at 21 coins, or
    // the return to 22 would not count as turning buyable again.
    ornaments().haveFunctionDianOrnament();
    data().AddEarning(1);
    EXPECT_TRUE(ornaments().haveFunctionDianOrnament());

    fish().haveFunctionDianFish();
    EXPECT_FALSE(data().curSaleFishInfoLst[2]->showDianFlag) << "huge fish are not sold";
}

TEST_F(Catalogues, OnlyTheFirstOfAKindIsNewInTheAlbum) {
    EXPECT_EQ(fish().getCreateFishTime(kMinnow), "0000/00/00");
    getFish(kMinnow);
    EXPECT_TRUE(fish().havePictureDianFish());
    EXPECT_FALSE(lands().havePictureItemDianLand(kPebbleLand)) << "the same id on another page";

    fish().setPictureItemDainClose(kMinnow);
    // The mark was cleared before the restart, so neither loading the album nor a second minnow
    // may bring it back.
    restart(24 * 3600);
    getFish(kMinnow);
    EXPECT_FALSE(fish().havePictureDianFish());
    EXPECT_EQ(fish().getCreateFishTime(kMinnow), "2026/03/04");
}

} // namespace
} // namespace tess
