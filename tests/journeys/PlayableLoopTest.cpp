/*
 * Plays a new game through one long test, from the first tap to a restart, and checks the coins at
 * each purchase, sale and payout. A step is handed over as a function: buy first taps until the
 * price is there, then expectChange runs the step while a Ledger listens to the coin events. The
 * steps share one game and build on each other, so their order matters. At the end a snapshot of
 * the possessions must be the same before and after the restart.
 */
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "engine/render/Camera.h"
#include "framework/GameMgr.h"
#include "journeys/FunctionPanelJourney.h"
#include "platform/Platform.h"
#include "screens/panels/function/catalogue/Function_FishUI.h"
#include "screens/panels/function/catalogue/Function_ShopUI.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/OrnamentEntity.h"

namespace tess {
namespace {

/// Keeps the books while the islands go on earning: every change of the coins that is not a second's income.
class Ledger {
public:
    // The manager holds this object's address from here on, so the destructor has to sign it off
    // before the address goes stale.
    Ledger() { EventManager::getInst().StartListening(EventConst::onUserEarningChangeEvent, this, &Ledger::note); }
    ~Ledger() { EventManager::getInst().StopListening(this); }

    std::vector<BigInt> entries;

private:
    void note() {
        const AllDataMgr& data = AllDataMgr::getInst();
        const BigInt change = data.curUserEarning - balance;
        // Updated before the filter, so skipped income does not leak into the next entry. With 100
        // coins and 5 a second, a balance of 105 is skipped, and 108 after it records 3, not 8.
        balance = data.curUserEarning;
        if (change != 0 && change != data.CurUserSecondEarning())
            entries.push_back(change);
    }

    // Starts at the coins of the moment of construction, and is set before the constructor begins
    // to listen, so the first event already has something to compare with.
    BigInt balance = AllDataMgr::getInst().curUserEarning;
};

class PlayableLoop : public FunctionPanelJourney {
protected:
    /// Checks that a step changes the coins by exactly this much, and only once.
    static void expectChange(const BigInt& change, const std::function<void()>& step) {
        // Made just before the step, so that coins earned earlier do not count. ElementsAre wants
        // exactly one entry: a price of 50 taken twice gives -50, -50 and fails, and so does a
        // step that changes nothing.
        const Ledger ledger;
        step();
        EXPECT_THAT(ledger.entries, testing::ElementsAre(change));
    }

    void earn(const BigInt& price) {
        constexpr int kPatience = 5000;
        // Does nothing if the coins are already enough. The limit of 5000 taps, a quarter of a
        // second apart, ends the run with an error after about 1250 seconds of waiting instead of
        // looping for good.
        for (int taps = 0; data().curUserEarning < price; ++taps) {
            if (taps == kPatience)
                throw std::runtime_error("the price " + price.get_str() + " is out of reach");
            play("tap 300 200\nwait 0.25");
        }
    }

    void buy(const BigInt& price, const std::function<void()>& step) {
        // Earning comes before the ledger exists, or its taps would be recorded as entries next to
        // the price.
        earn(price);
        expectChange(-price, step);
    }

    void raiseTheWater() {
        expectChange(data().CurUserClickEarning(), [&] { play("tap 640 300"); });
        // The price is read before the tap, because the level that sets it goes up with the
        // purchase.
        buy(BigInt(D_WaterDataCtrl::getInst().CurUpgradeLevelPriceX1()),
            [&] { tap("MainScenePanel/bg/Bottom/Btns/Btn_LevelUpX1", 0.5F); });
        EXPECT_EQ(state("waterLv"), 2);
    }

    void completeTheFirstIsland() {
        open(kIslands);
        dropDown(0);
        // Slots count from 1 up to and including the maximum, while groups count from 0. Each
        // price is asked for just before its own purchase.
        for (int slot = 1; slot <= group(0).maxOrnamentLandCount; ++slot)
            buy(slotPrice(0, slot), [&] { buyAndPlace(slotRow(0, slot, "Btn_Buy")); });
        EXPECT_TRUE(group(0).IsBuyAllOrnament());
        EXPECT_TRUE(isShown(groupRow(1, "Lock/btn_Lock")));

        buy(BigInt(group(0).curUpgradeVauleX1), [&] { tap(groupRow(0, "UnLock/bg/Btn_UpgradeX1"), 1.5F); });
        EXPECT_EQ(text(groupRow(0, "Txt_Lv")), "2");
    }

    void buyAFish() {
        tap(inTabs("Left/Go_LeftItemFish"));
        // By now the fish may be offered for an ad, which this player lets pass.
        play(fmt::format("wait {}", D_FishDataCtrl::getInst().canelCreateAdsTime() + 1));
        // The price uses the multiplier of the first fish on sale, which has to be the one on card
        // 0. It is read after the wait, when the offer has settled.
        buy(D_FishDataCtrl::getInst().CurFishSalePrice(data().curSaleFishInfoLst.front()->priceMutiply), [&] {
            tap(fishCard(0, "Btn_Buy"));
            play(
                "until MS_FishRewardPopout\nwait 1\ntap 1200 110\nwait 0.5\ntap 1200 110\nuntil FunctionPanel\nwait 1");
        });
    }

    void buyALandAndTwoOrnaments() {
        tap(inTabs("Left/Go_LeftItemShop"));
        const Function_ShopUI& shop = panel().Function_ShopUI();
        buy(D_LandDataCtrl::getInst().CurLandSalePrice(shop.Shop_LandScroll().ItemLst().front()->item().id),
            [&] { buyAndPlace(landCard(0, "Btn_Buy")); });

        tap(inTabs("Scrolls/Shop/Up/Plants"));
        const int plant = shop.Shop_OrnamentScrollLst().front()->ItemLst().front()->item().id;
        // The number is the count the card must show after each purchase. The price is asked for
        // again in each pass, so the second plant is checked against the price valid then.
        for (const char* owned : {"1", "2"}) {
            buy(D_OrnamentDataCtrl::getInst().getCurOrnamentPrice(plant),
                [&] { buyAndPlace(ornamentCard(0, "Btn_Buy")); });
            EXPECT_EQ(text(ornamentCard(0, "Img_Icon/Count")), owned);
        }
    }

    void sellTheLastOrnament() {
        // The plant bought last is the one at the end of the list, so the first plant row still
        // names the right kind for the refund.
        const Handle<OrnamentEntity> last = FishTankMgr::getInst().OrnamentController().CurOrnamentEntityLst().back();
        const int plant = panel().Function_ShopUI().Shop_OrnamentScrollLst().front()->ItemLst().front()->item().id;
        close();
        tap("MainScenePanel/bg/Left/Btn_Build", 2);
        const Vec3 point = GameMgr::getInst().Camera3D().worldToScreenPoint(last->node().position() + Vec3(0, 0.2F, 0));
        // The camera counts y from the bottom and a tap from the top: on a screen 720 high, a y of
        // 500 is tapped at 220.
        tap(fmt::format("{:.0f} {:.0f}", point.x, static_cast<float>(platform().screenSize().y) - point.y), 1);
        tap("EditorPanel/bg/Btn_Destroy", 1);
        // The refund is 70 percent of the price, multiplied before it is divided, with the
        // fraction dropped: 15 gives 105 / 10 = 10.
        expectChange(D_OrnamentDataCtrl::getInst().getCurOrnamentPrePrice(plant) * 7 / 10,
                     [&] { tap("ED_SellOranmentPopout/bg/Btn_Yes", 3); });
        tap("EditorPanel/bg/Btn_Close", 2);
    }

    void collect() {
        open(kIslands);
        // Read before the tap, since collecting empties the pile and would leave nothing to
        // compare with.
        const BigInt piledUp = D_OrnamentGroupCtrl::getInst().getCurTotalOrnamentEarning();
        ASSERT_GT(piledUp, 0);
        expectChange(piledUp, [&] { tap(inTabs("Scrolls/Group/Up/Btn_Buy")); });
        EXPECT_EQ(group(0).curEarning, 0);
        play("wait 3.5");
    }

    void claimTheFirstProsperityReward() {
        const int diamonds = state("diamonds");
        tap("FunctionPanel/Up/Prosperity/Btn_Prosperity", 1);
        tap("ProsperityPanel/bg/ProsperityItemBg/Scroll View/Viewport/Content/ProsperityItem[0]/bg/Click", 3);
        EXPECT_TRUE(data().curUserProsperityInfoLst.front()->isGetReward);
        EXPECT_GT(state("diamonds"), diamonds);
    }

    // Coins are left out because they go on growing, which would make two snapshots differ. The
    // test compares them separately.
    nlohmann::json possessions() {
        nlohmann::json owned;
        for (const char* key : {"diamonds", "perSecond", "perTap", "waterLv", "prosperity", "fish", "lands",
                                "ornaments", "fishShown", "landsShown", "ornamentsShown"})
            owned[key] = state(key);
        owned["level"] = group(0).lv;
        owned["claimed"] = data().curUserProsperityInfoLst.front()->isGetReward;
        return owned;
    }
};

// Each step starts in the view the one before it left open: the fish and shop steps use the panel
// opened for the island, selling closes it, and collecting opens it again.
TEST_F(PlayableLoop, ByTapsAloneFromANewGameAndAllIsThereAfterARestart) {
    raiseTheWater();
    completeTheFirstIsland();
    buyAFish();
    buyALandAndTwoOrnaments();
    sellTheLastOrnament();
    collect();
    claimTheFirstProsperityReward();

    const nlohmann::json before = possessions();
    EXPECT_EQ(before["fishShown"], 1);
    EXPECT_EQ(before["landsShown"], 2);
    // Two plants were bought and one sold, which leaves one more than the island's own: an island
    // of 5 gives 6.
    EXPECT_EQ(before["ornamentsShown"], group(0).curOrnamentGroupInfo->OrnamentIdLst.size() + 1);

    const BigInt coins = data().curUserEarning;
    play("restart");
    reachMainScreen();
    EXPECT_EQ(possessions(), before);
    const BigInt earnedSince = data().curUserEarning - coins;
    EXPECT_GE(earnedSince, 0);
    // What came in since the snapshot must be whole seconds of income: at 40 a second, 120 passes
    // and 130 leaves 10 and fails. The remainder needs an income above zero.
    EXPECT_EQ(BigInt(earnedSince % data().CurUserSecondEarning()), 0);
    EXPECT_THAT(play("stats")["problems"], testing::IsEmpty());
}

} // namespace
} // namespace tess
