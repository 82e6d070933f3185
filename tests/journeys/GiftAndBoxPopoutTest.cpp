#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSpace.h"
#include "framework/GameMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "journeys/PopoutJourney.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosItem.h"
#include "world/treasure/FT_TreasureBoxController.h"
#include "world/treasure/TreasureBoxItem.h"

namespace tess {
namespace {

class Presents : public testing::Test, public PopoutJourney {
protected:
    static constexpr int kDiamond = 2001;
    static constexpr int kFiveMinutesOfCoins = 1101;
    static constexpr int kHundredDaysAndTheFirstWait = 8'640'300;
    static constexpr int kSeaGrass = 11001;

    static UserTreasureBoxInfo& box() { return *player().curUserTreasureBoxInfo; }
    static const Shared<UserGiftInfo>& gift(GiftType type) { return player().curUserGiftInfoDic.at(type); }

    static void stockBox(const std::vector<int>& plain, const std::vector<int>& afterAd) {
        for (int slot = 0; slot < std::ssize(box().ratioLst); ++slot) {
            box().normal_KnpsacIDsDic[slot] = plain;
            box().ads_KnpsacIDsDic[slot] = afterAd;
        }
    }

    static Vec2 chestOnScreen() {
        const Node& land = FishTankMgr::getInst().TreasureBoxController().LandEntity()->node();
        return GameMgr::getInst().Camera3D().worldToScreenPoint(
            land.getInChildren<TreasureBoxItem>()->node().position());
    }

    void tapChestAfter(int seconds) {
        play(fmt::format("clock {} \n wait 1.1", seconds));
        const Vec2 point = chestOnScreen();
        play(fmt::format("tap {:.0f} {:.0f} \n until MS_TreasureBoxRewardPopout \n wait 0.6 \n tidy", point.x,
                         static_cast<float>(platform().screenSize().y) - point.y));
    }

    /// A game with an island, whose camera has just watched the box arrive.
    void settleWithBox() {
        play("furnish 1 1 1");
        acceptBoxAlone();
    }

    /// As settleWithBox, with sea grass on every free cell of the lands, so that a rarity has no room anywhere.
    void settleInFullTank() {
        settleWithBox();
        FT_OrnamentController& ornaments = FishTankMgr::getInst().OrnamentController();
        for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
            for (const Handle<OrnamentPosItem>& cell : land->MapEntity()->cells())
                if (cell->isFree())
                    ornaments.CreateOrnamentTest(kSeaGrass, *cell, OrnamentUserType::Sale);
    }

    /// Opens the box after some seconds, for the better prize, and waits for the rarity in the editor.
    void openRarityAfter(int seconds) {
        tapChestAfter(seconds);
        play("tap MS_TreasureBoxRewardPopout/bg/Btn_Ads \n until EditorPanel \n wait 2");
    }

    /// As selling one does.
    static void sellSeaGrass() {
        FT_OrnamentController& ornaments = FishTankMgr::getInst().OrnamentController();
        const auto& placed = ornaments.CurOrnamentEntityLst();
        const auto seaGrass = std::ranges::find(
            placed, kSeaGrass, [](const auto& piece) { return piece->CurUserOrnamentInfo()->row().id; });
        ornaments.SelectOrnamentEntity(seaGrass->get(), false);
        ornaments.DestoryCurOrnamentEntity(false);
    }

    /// Expects the box to hold its first rarity, ready, and the player not to own it.
    void expectRarityInTheBox(int owned) {
        EXPECT_EQ(state("ornaments"), owned);
        EXPECT_EQ(state("ornamentsShown"), owned);
        EXPECT_EQ(box().state, TreasureBoxState::State_3);
        EXPECT_EQ(box().curReward2Index, 0);
        EXPECT_TRUE(box().curUserOrnamentInfoLst.empty());
    }

    /// Expects the ornament in the tank after a restart that follows the script.
    void winRarity(std::string_view script) {
        settleWithBox();
        const int shown = state("ornamentsShown");
        tapChestAfter(kHundredDaysAndTheFirstWait);
        play("hidden MS_TreasureBoxRewardPopout/bg/Btn_Normal \n tap MS_TreasureBoxRewardPopout/bg/Btn_Ads");
        play(script);
        play("restart \n enter");
        EXPECT_EQ(state("ornamentsShown"), shown + 1);
        EXPECT_EQ(box().curUserOrnamentInfoLst.size(), 1U);
        EXPECT_EQ(box().curReward2Index, 1);
    }

    void claimAndWelcomeFish(std::string_view popout, const UserGiftInfo& pack) {
        const int fishBefore = state("fish");
        const int shownBefore = state("fishShown");
        const int prosperityBefore = player().curFeedFishAddProsperity;
        play(fmt::format("tap {}/bg/Btn_Buy \n until ShopRewardPopout \n wait 2", popout));
        EXPECT_EQ(state("fish"), fishBefore + 1);
        EXPECT_EQ(state("fishShown"), shownBefore);
        EXPECT_EQ(player().curFeedFishAddProsperity, prosperityBefore + pack.addProsperity);
        for (const auto& [id, count] : pack.rewardKnapsackDic)
            EXPECT_EQ(D_KnapsackDataCtrl::getInst().getUserKnapsackInfo(id)->count, count);

        play(R"(tap ShopRewardPopout/Btn_Close
                until MS_FishRewardBigPopout
                hidden MainScenePanel
                wait 1.5
                tap 640 650
                tap 640 650
                until MainScenePanel)");
        EXPECT_EQ(state("fishShown"), shownBefore + 1);
    }
};

TEST_F(Presents, BothGiftsBringTheirItemsAndTheirFishOnce) {
    acceptBox();
    claimAndWelcomeFish("MS_GiftNovicePopout", *gift(GiftType::Novice));
    EXPECT_THAT(takeReports(),
                testing::IsSupersetOf({"Luckychest_Appear", "Libao_xinshou_popup", "Buy_xinshou_finish"}));
    UIViewMgr::getInst().OpenPopout(ViewName::MS_GiftNovicePopout, gift(GiftType::Novice));
    play("hidden MS_GiftNovicePopout");

    player().curUserWaterInfo->waterLv = 100;
    play("restart \n until MS_GiftAdvancePopout \n until-gone LoadingPanel \n wait 2 \n tidy");
    claimAndWelcomeFish("MS_GiftAdvancePopout", *gift(GiftType::Advance));
    play("restart \n until-gone LoadingPanel \n wait 2 \n hidden MS_GiftAdvancePopout \n expect fish == 2");
}

TEST_F(Presents, TwoGiftsInARowBringBothFishAndLeaveTheScreenOpenedMeanwhile) {
    acceptBox();
    play(R"(tap MS_GiftNovicePopout/bg/Btn_Buy
            wait 2
            tap ShopRewardPopout/Btn_Close
            key K
            wait 0.2
            tap MS_GiftAdvancePopout/bg/Btn_Buy)");
    UIViewMgr::getInst().OpenPanel(ViewName::KnapsackPanel);
    play(R"(wait 2
            tap ShopRewardPopout/Btn_Close
            wait 8
            tap MS_FishRewardBigPopout/MaskClick
            tap MS_FishRewardBigPopout/MaskClick
            expect fishShown == 2
            hidden MainScenePanel
            tap KnapsackPanel/bg/Btn_Back
            until MainScenePanel)");
}

TEST_F(Presents, AGiftsWeekRunsFromItsFirstShowingAndALateTapGrantsNothing) {
    acceptBoxAlone();
    play(R"(restart 518400
            until-gone LoadingPanel
            until MS_GiftNovicePopout
            text MS_GiftNovicePopout/bg/Txt_CD has 23:59:
            wait 0.6
            clock 86400
            tap MS_GiftNovicePopout/bg/Btn_Buy
            hidden MS_GiftNovicePopout
            expect fish == 0)");
    EXPECT_FALSE(gift(GiftType::Novice)->isBuy);
}

TEST_F(Presents, TheBoxPaysItsPlainPrizeOrTheOneItNamesForAnAd) {
    settleWithBox();
    stockBox({kFiveMinutesOfCoins, 1}, {kDiamond, 15});
    const int diamonds = state("diamonds");
    tapChestAfter(300);
    play(R"(text MS_TreasureBoxRewardPopout/bg/Txt_Des == 15 diamonds
            tap MS_TreasureBoxRewardPopout/bg/Btn_Ads
            until-gone MS_TreasureBoxRewardPopout)");
    EXPECT_EQ(state("diamonds"), diamonds + 15);
    EXPECT_EQ(box().state, TreasureBoxState::State_1);

    tapChestAfter(300);
    const BigInt before = coins();
    play("tap MS_TreasureBoxRewardPopout/bg/Btn_Normal \n wait 4");
    EXPECT_NEAR(BigInt((coins() - before) / player().CurUserSecondEarning()).get_d(), 300 + 4, 1);
    EXPECT_EQ(state("diamonds"), diamonds + 15);
}

TEST_F(Presents, TheTapThatClosesAPopoutDoesNotReachTheChestBehindIt) {
    acceptBoxAlone();
    tapChestAfter(300);
    Node& close = UIViewMgr::getInst().getViewGo(ViewName::MS_TreasureBoxRewardPopout)->child("bg/Btn_Close");
    close.setPosition(CanvasSpace::screenToWorld(chestOnScreen()));
    play("tap MS_TreasureBoxRewardPopout/bg/Btn_Close \n wait 0.6 \n hidden MS_TreasureBoxRewardPopout");
}

TEST_F(Presents, APrizeIsGrantedExactlyOnceWhenTheGameIsLeftWhileTheLidLifts) {
    acceptBoxAlone();
    stockBox({kDiamond, 5}, {kDiamond, 15});
    tapChestAfter(300);
    play(R"(tap MS_TreasureBoxRewardPopout/bg/Btn_Normal
            pause
            expect diamonds == 5
            resume
            wait 3
            expect diamonds == 5)");
    tapChestAfter(300);
    play("tap MS_TreasureBoxRewardPopout/bg/Btn_Normal \n restart \n enter \n expect diamonds == 10");
}

TEST_F(Presents, ARareOrnamentIsPlacedByThePlayerAndOutlastsARestart) {
    winRarity(R"(shown UILT_Mask/UIMask
                 until EditorPanel
                 wait 2
                 tap EditorPanel/bg/Btn_True
                 wait 5)");
}

TEST_F(Presents, ARareOrnamentIsKeptWhenTheGameQuitsWhileTheLidLifts) {
    winRarity("wait 0.1");
}

// Put back, or closed, where no spot can be freed for it, the box's ornament goes back into the box, which is ready
// with it again after a restart, until the player has room.
TEST_F(Presents, ARareOrnamentWithoutRoomGoesBackToTheBoxUntilThereIsRoom) {
    settleInFullTank();
    const int owned = state("ornaments");
    for (const char* button : {"Btn_Destroy", "Btn_Close"}) {
        SCOPED_TRACE(button);
        openRarityAfter(kHundredDaysAndTheFirstWait);
        play("shown EditorPanel/bg/NoRoom \n hidden EditorPanel/bg/NoRoom/Btn_MakeRoom \n tidy");
        EXPECT_EQ(play("text EditorPanel/bg/NoRoom/Text")["value"], localised(95018));
        play(fmt::format("tap EditorPanel/bg/{} \n wait 1 \n restart \n enter", button));
        expectRarityInTheBox(owned);
    }

    sellSeaGrass();
    openRarityAfter(0);
    play(R"(hidden EditorPanel/bg/NoRoom
            tap EditorPanel/bg/Btn_True
            wait 5
            restart
            enter)");
    play(fmt::format("expect ornaments == {0} \n expect ornamentsShown == {0}", owned));
    EXPECT_EQ(box().curReward2Index, 1);

    // Where there is room, putting one back gives it up, as ever.
    sellSeaGrass();
    openRarityAfter(kHundredDaysAndTheFirstWait);
    play("hidden EditorPanel/bg/NoRoom \n tap EditorPanel/bg/Btn_Destroy \n wait 1");
    EXPECT_EQ(state("ornaments"), owned - 1);
    EXPECT_EQ(box().state, TreasureBoxState::State_1);
    EXPECT_EQ(box().curReward2Index, 2);
}

// Where the game is left while the lid lifts, a rarity that no land has room for stays in the box as well.
TEST_F(Presents, ARareOrnamentWithoutRoomStaysInTheBoxWhenTheGameIsLeftWhileTheLidLifts) {
    settleInFullTank();
    const int owned = state("ornaments");
    tapChestAfter(kHundredDaysAndTheFirstWait);
    play("tap MS_TreasureBoxRewardPopout/bg/Btn_Ads \n pause \n resume \n wait 3");
    expectRarityInTheBox(owned);
    play("restart \n enter");
    expectRarityInTheBox(owned);
}

TEST_F(Presents, ARareLandGrantedAsTheGameIsLeftStandsClearOfTheOneBeforeIt) {
    constexpr int kMossyKnoll = 102;
    settleWithBox();
    box().curBoxRewardInfoLst = {{.typeIndex = 2, .id = kMossyKnoll}};
    tapChestAfter(kHundredDaysAndTheFirstWait);
    play(R"(tap MS_TreasureBoxRewardPopout/bg/Btn_Ads
            until EditorPanel
            wait 2
            tap EditorPanel/bg/Btn_True
            wait 5
            home)");
    tapChestAfter(kHundredDaysAndTheFirstWait);
    play("tap MS_TreasureBoxRewardPopout/bg/Btn_Ads \n pause \n resume");
    ASSERT_EQ(box().curUserLandInfoLst.size(), 2U);
    EXPECT_TRUE(FishTankMgr::getInst().LandController().CurLandEntityLst().back()->isClear());
}

} // namespace
} // namespace tess
