/*
 * Plays through the function panel as a player would: its opening and closing, the unlocking and
 * upgrading of islands, the buying of slots and fish with coins or for an ad, and the sorted
 * catalogue. Tests usually set the balance to a price computed by the game, so that one thing is
 * affordable and the next is not, and then ask whether a button is pressable. Placing the first
 * land leaves the panel open, so tests that need an offer close it, make the offer due and open it
 * again.
 */
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/ScrollView.h"
#include "framework/GameMgr.h"
#include "framework/seams/Tutorial.h"
#include "journeys/FunctionPanelJourney.h"
#include "screens/panels/function/catalogue/Function_ShopUI.h"

namespace tess {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class FunctionPanelTest : public FunctionPanelJourney {
protected:
    // Spends the whole balance and then adds the wanted one, so the result does not depend on what
    // was there. The copy keeps the amount fixed while the balance it came from goes down.
    static void setCoins(const BigInt& coins) {
        data().ConsumeEarning(BigInt(data().curUserEarning));
        data().AddEarning(coins);
    }

    // Steps the offer until its flag is set, so it needs an offer that can come due in the present
    // state of the game; otherwise the loop does not end.
    static void makeOfferDue(AdsOffer& offer) {
        while (!offer.AdsCreateFlag())
            offer.updateAdsCreateEvent();
    }

    // Pays exactly the price of slot 1 and leaves the panel open with the first island dropped
    // down.
    void placeFirstLand() {
        setCoins(slotPrice(0, 1));
        open(kIslands);
        dropDown(0);
        buyAndPlace(slotRow(0, 1, "Btn_Buy"));
    }

    void furnish(int islands, int fish) {
        play(fmt::format("furnish {} {} 1", islands, fish));
        reachMainScreen();
    }
};

TEST_F(FunctionPanelTest, KeepsItsTabEarnsByTapsAndGivesTheMainScreenBack) {
    open(kFish);
    EXPECT_TRUE(isShown(fishCard(0, "Btn_Buy")));
    // The first tap lands beside the panel and earns a coin; the second lands where it must earn
    // none, so the balance stays at 1.
    play("tap 300 450\nexpect coins == 1\ntap 1000 140\nexpect coins == 1");
    EXPECT_EQ(text("FunctionPanel/Up/Earning/Text"), BigUnit::getUnitMorePointString(1));

    tap("FunctionPanel/bg/Up_Detail/Img_Fish/Click", 0.5F);
    EXPECT_THAT(text("FunctionPanel/bg/Up_Detail/ClickDes"), HasSubstr(std::to_string(data().CurFishMaxCount())));
    play("tap 300 450\nhidden FunctionPanel/bg/Up_Detail/ClickDes");

    tap("FunctionPanel/Up/Prosperity/Btn_Prosperity");
    play("hidden FunctionPanel\nuntil ProsperityPanel\nwait 0.3\ntap ProsperityPanel/bg/Btn_Back\nwait 1.5");
    // The fish card shows that the panel came back from the prosperity screen with the tab it had
    // before.
    EXPECT_TRUE(isShown(fishCard(0, "Btn_Buy")));

    // The camera's earlier place is held while the panel is open and must be given up once it has
    // closed.
    ASSERT_TRUE(GameMgr::getInst().curPreCameraPos);
    tap("FunctionPanel/bg/Btn_Close", 0.4F);
    // The main screen waits for the panel to leave: it is still hidden 0.4 s after the tap and
    // shown by 0.8 s.
    play("hidden MainScenePanel\nwait 0.4\nshown MainScenePanel\nhidden FunctionPanel");
    EXPECT_FALSE(GameMgr::getInst().curPreCameraPos);
    EXPECT_THAT(analytics, Contains("Decora List_Close"));
}

TEST_F(FunctionPanelTest, StaysOpenWhenItIsReopenedWhileItFades) {
    open(kIslands);
    UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
    // Reopens the panel partway through its fade. The 2 s afterwards outlast that fade, so an
    // ending that still hid the panel would be noticed.
    play("wait 0.3");
    UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel);
    play("wait 2");
    EXPECT_TRUE(isPressable("FunctionPanel/bg/Btn_Close"));
}

TEST_F(FunctionPanelTest, ShowsItsTabsAsTheTutorialReachesThem) {
    // A tutorial that has finished everything up to 1560, so opening the panel must ask for step
    // 1600 and show the tabs reached so far.
    struct : ITutorial {
        bool IsCompleteGuide(int id) const override { return id <= 1560; }
        void OpenGuide(int id, float /*delayTime*/) override { opened = id; }
        int opened = 0;
    } guide;
    ITutorial& before = tutorial();
    plug<ITutorial>(guide);
    open(kIslands);
    EXPECT_EQ(guide.opened, 1600);
    EXPECT_FALSE(isShown(inTabs("Left/Go_LeftItemFish")));
    EventManager::getInst().TriggerEvent(EventConst::onFT_ScrollViewGuideShowUIEvent, 1);
    EXPECT_TRUE(isShown(inTabs("Left/Go_LeftItemFish")));
    EXPECT_FALSE(isShown(inTabs("Left/Go_LeftItemShop")));
    // The replacement is a local object, so the former tutorial has to be back in place before
    // this function ends.
    plug<ITutorial>(before);
}

TEST_F(FunctionPanelTest, AnIslandWaitsForTheOneBeforeThenForItsPriceThenForItsLand) {
    // With the first island furnished, index 1 is next in line and index 2 still waits for it,
    // which is why the lock text of 2 must contain the name of 1.
    furnish(1, 0);
    setCoins(0);
    open(kIslands);
    tap(groupRow(2, "Img_Lock"));
    EXPECT_THAT(text(groupRow(2, "Img_Lock/Lock_Des")), HasSubstr(text(groupRow(1, "Txt_Name"))));
    EXPECT_FALSE(isPressable(groupRow(1, "Lock/btn_Lock")));

    setCoins(group(1).UnLock_Price());
    tap(groupRow(1, "Lock/btn_Lock"), 1);
    EXPECT_TRUE(group(1).isUnLock);
    // Less than the price shows that it was paid. The exact remainder is not compared, as the
    // first island may go on earning in the meantime.
    EXPECT_LT(data().curUserEarning, group(1).UnLock_Price());
    EXPECT_FALSE(isShown(groupRow(1, "UnLock/bg")));

    // The balance now covers slot 2, so the only thing that holds it back is the land, which its
    // condition shows as 0 of 1.
    setCoins(slotPrice(1, 2));
    EXPECT_TRUE(isPressable(slotRow(1, 1, "Btn_Buy")));
    EXPECT_FALSE(isPressable(slotRow(1, 2, "Btn_Buy")));
    EXPECT_THAT(text(slotRow(1, 2, "Btn_Buy/Condition")), EndsWith("(0/1)"));
    play("tidy");
}

TEST_F(FunctionPanelTest, TheLargerLevelButtonComesOutInFrontAndLeavesThePressesOfTheFirstAlone) {
    placeFirstLand();
    const std::string bg = groupRow(0, "UnLock/bg/");
    // Enough for 30 levels: the button for ten can come out, the one for a hundred cannot.
    setCoins(group(0).getUpgradeLvValue(30));
    tap(bg + "Btn_UpgradeX1", 0.1F);
    tap(bg + "Btn_UpgradeX1", 0.3F);
    // Halfway out it is whole, and drawn after the button for one level.
    const nlohmann::json shown = play("ui " + groupRow(0, "UnLock/bg"));
    std::vector<std::string> drawn;
    for (const auto& widget : shown["widgets"])
        drawn.push_back(widget["path"]);
    // Gives the button's position in the drawing order, where a smaller number is drawn earlier. A
    // button that is not found gives the size of the list, which is why the size is checked as
    // well.
    const auto at = [&drawn](std::string_view button) {
        return std::ranges::find_if(drawn, [button](std::string_view path) { return path.ends_with(button); }) -
               drawn.begin();
    };
    EXPECT_LT(at("/Btn_UpgradeX1"), at("/Btn_UpgradeX10"));
    EXPECT_LT(at("/Btn_UpgradeX10"), std::ssize(drawn));
    EXPECT_TRUE(isPressable(bg + "Btn_UpgradeX10"));
    EXPECT_FALSE(isPressable(bg + "Btn_UpgradeX100"));

    // While it slides back over the first, a press there is the first's.
    play("wait 2.1");
    // Exactly one level must be gained: a press taken by the larger button on its way back would
    // add ten, and one that was lost would add none.
    const int level = group(0).lv;
    tap(bg + "Btn_UpgradeX1", 1);
    EXPECT_EQ(group(0).lv, level + 1);
    EXPECT_FALSE(isPressable(bg + "Btn_UpgradeX10"));
}

TEST_F(FunctionPanelTest, QuickTapsBringOutTheLargestLevelButtonThatIsEasilyAffordable) {
    placeFirstLand();
    const auto upgrade = [](int levels) { return groupRow(0, fmt::format("UnLock/bg/Btn_UpgradeX{}", levels)); };
    const auto tapTwice = [&](float gap) {
        tap(upgrade(1), gap);
        tap(upgrade(1), 0.9F);
    };

    setCoins(group(0).getUpgradeLvValue(30));
    // Taps 1.1 s apart are too slow to bring out a larger button, though ten levels are
    // affordable; 0.1 s apart is quick enough.
    tapTwice(1.1F);
    EXPECT_FALSE(isPressable(upgrade(10)));
    tapTwice(0.1F);
    EXPECT_FALSE(isPressable(upgrade(100)));
    tap(upgrade(10), 3);
    // Four single taps take level 1 to 5, and the button for ten takes it to 15.
    EXPECT_EQ(text(groupRow(0, "Txt_Lv")), "15");
    EXPECT_FALSE(isPressable(upgrade(10)));
    EXPECT_FALSE(isShown(groupRow(0, "UnLock/bg/CollectEnergyEffSkill_Red"))) << "every trail has ended";

    group(0).lv = 747;
    // The level was written directly, so the earning that depends on it has to be computed again.
    group(0).updateCurSingleEarning();
    setCoins(group(0).getUpgradeLvValue(200));
    tap(upgrade(1));
    tapTwice(0.1F);
    // Three taps lead from 747 to 750. The last level is 800, so the button for a hundred offers
    // the 50 that remain, although the balance would pay for more.
    EXPECT_EQ(text(upgrade(100) + "/Txt_LvUpgrade"), "X50");
    tap(upgrade(100));
    EXPECT_EQ(group(0).lv, 800);
    EXPECT_EQ(text(upgrade(1) + "/Txt_AddEarning"), "Max");
    EXPECT_FALSE(isPressable(upgrade(1)));
    play("tidy");
}

TEST_F(FunctionPanelTest, TheThirdSlotToBuyIsOfferedForAnAdAndPlacedForNothing) {
    placeFirstLand();
    close();
    // Made due while the panel is closed, so the panel finds the offer when it opens.
    makeOfferDue(D_OrnamentGroupCtrl::getInst());
    open(kIslands);
    tap(slotRow(0, 4, "Btn_AdsBuy"), 1);
    // No confirm is tapped here: after the ad the ornament is placed by itself and the panel
    // returns.
    play("until FunctionPanel\nwait 1");
    EXPECT_TRUE(group(0).IsBuyCurOrnamentOrder(4));
    play("move 960 500\nwheel -10\nwait 1");
    EXPECT_EQ(text(slotRow(0, 4, "Btn_Buy/Txt_Price")), "Sell Out");
    EXPECT_FALSE(D_OrnamentGroupCtrl::getInst().CurAdsCreateInfo());
    EXPECT_THAT(analytics, Contains(AllOf(StartsWith("FreeDecoration_"), EndsWith("_Adstoge"))));
}

TEST_F(FunctionPanelTest, AnOfferEndsWhenThePlayerCanPay) {
    placeFirstLand();
    close();
    makeOfferDue(D_OrnamentGroupCtrl::getInst());
    open(kIslands);
    ASSERT_TRUE(isShown(slotRow(0, 4, "Btn_AdsBuy")));
    // Reaching the price replaces the ad button with the ordinary one and withdraws the offer,
    // with nothing bought.
    setCoins(slotPrice(0, 4));
    EXPECT_TRUE(isPressable(slotRow(0, 4, "Btn_Buy")));
    EXPECT_FALSE(D_OrnamentGroupCtrl::getInst().CurAdsCreateInfo());
}

TEST_F(FunctionPanelTest, ALockedFishIsNotSoldAndAnUnlockedOneIsGivenForAnAd) {
    placeFirstLand();
    setCoins(1'000'000);
    makeOfferDue(D_FishDataCtrl::getInst());
    tap(inTabs("Left/Go_LeftItemFish"), 0.1F);
    tap(fishCard(1, "Btn_Buy"), 1);
    // The press on the locked fish is still reported, so the tap did arrive; the fish count of 0
    // shows that it sold nothing.
    EXPECT_THAT(analytics, Contains(StartsWith("Fish_1002_")));
    EXPECT_EQ(state("fish"), 0);

    tap(fishCard(0, "Btn_AdsBuy"), 1);
    EXPECT_EQ(state("fish"), 1);
    // An exact match, so even a small charge for the fish given for the ad would fail.
    EXPECT_EQ(data().curUserEarning, 1'000'000);
    EXPECT_FALSE(D_FishDataCtrl::getInst().CurAdsCreateInfo());
}

TEST_F(FunctionPanelTest, TheCatalogueSortsEveryPageAndJumpsToAnOrnament) {
    open(kDecor);
    tap(inTabs("Scrolls/Shop/UpOrder/Dropdown"), 0.1F);
    tap(inTabs("Scrolls/Shop/UpOrder/Dropdown/List/Item[3]"), 0.1F);
    tap(inTabs("Scrolls/Shop/Up/Treasures"), 0.1F);
    EXPECT_THAT(analytics, Contains("Stone_Cilck"));
    const Shop_OrnamentScroll& treasures = *panel().Function_ShopUI().Shop_OrnamentScrollLst()[2];
    const auto& cards = treasures.ItemLst();
    EXPECT_EQ(cards.front()->item().id / 10000, 4);
    // The negated prosperity makes an ascending check stand for a descending order, so the most
    // prosperous comes first and equal ones may stand side by side.
    EXPECT_TRUE(std::ranges::is_sorted(cards, {}, [](const auto& card) { return -card->item().prosperity; }));
    EXPECT_EQ(text(ornamentCard(0, "Name")), localised(cards.front()->item().languageNameId));

    tap(inTabs("Scrolls/Shop/Up/Lands"), 0.1F);
    // The jump starts from the page of lands, so it must switch to the treasures as well as scroll
    // to the fourth card.
    EventManager::getInst().TriggerEvent(EventConst::onFunctionOrnamentJumpEvent, cards[3]->item().id);
    EXPECT_TRUE(isShown(ornamentCard(3, "showBg")));
    // A card takes 171.5 units, so three cards and a margin of 10 put the content at 524.5.
    EXPECT_FLOAT_EQ(treasures.node().require<ScrollView>().content().anchoredPosition().y, 3 * 171.5F + 10);
    play("tidy");
}

TEST_F(FunctionPanelTest, EveryCardFitsInBothLanguages) {
    const auto lookThrough = [this](std::string_view tab) {
        tap(inTabs(tab), 0.1F);
        // Checks the layout before each step down, so the top of the list is included. Six steps
        // of 4 make 24, and the 40 turned back afterwards are more than enough to reach the top
        // for the next page.
        for (int screen = 0; screen < 6; ++screen)
            play("tidy\nmove 960 500\nwheel -4\nwait 0.5");
        play("wheel 40\nwait 1");
    };
    open(kIslands);
    // The language changes while the panel is open, so cards that already exist have to take the
    // new texts and still fit.
    for (const int language : {LanguageMgr::kChinese, LanguageMgr::kEnglish}) {
        LanguageMgr::getInst().setLanguageId(language);
        lookThrough("Left/Go_LeftItemGroup");
        lookThrough("Left/Go_LeftItemFish");
        lookThrough("Left/Go_LeftItemShop");
        for (const char* page : {"Plants", "Stones", "Treasures", "Rocks", "Special", "Lands"})
            lookThrough(fmt::format("Scrolls/Shop/Up/{}", page));
    }
}

} // namespace
} // namespace tess
