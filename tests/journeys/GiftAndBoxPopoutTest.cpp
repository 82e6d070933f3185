#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasSpace.h"
#include "framework/GameMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "journeys/PopoutJourney.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosItem.h"
#include "world/treasure/FT_TreasureBoxController.h"
#include "world/treasure/TreasureBoxItem.h"

#include <map>

namespace tess {
namespace {

class Presents : public testing::Test, public PopoutJourney {
protected:
    static constexpr int kDiamond = 2001;
    static constexpr int kFiveMinutesOfCoins = 1101;
    static constexpr int kHundredDaysAndTheFirstWait = 8'640'300;
    static constexpr int kSeaGrass = 11001;
    static constexpr float kBoxWatchDistance = 10;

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

    /// As settleWithBox, with sea grass on every free cell of the lands, so that a rarity has no room anywhere. With
    /// `gapEvery`, every so many of those cells stay free, which sea grass in the way can step into.
    void settleInFullTank(int gapEvery = 0) {
        settleWithBox();
        FT_OrnamentController& ornaments = FishTankMgr::getInst().OrnamentController();
        int count = 0;
        for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
            for (const Handle<OrnamentPosItem>& cell : land->MapEntity()->cells())
                if (cell->isFree() && (gapEvery == 0 || ++count % gapEvery != 0))
                    ornaments.CreateOrnamentTest(kSeaGrass, *cell, OrnamentUserType::Sale);
    }

    /// Where each ornament in the tank stands, by its unique id.
    static std::map<std::int64_t, Vec3> places() {
        std::map<std::int64_t, Vec3> found;
        for (const Handle<OrnamentEntity>& piece : FishTankMgr::getInst().OrnamentController().CurOrnamentEntityLst())
            found[piece->uniqueID()] = piece->node().position();
        return found;
    }

    static bool samePlaces(const std::map<std::int64_t, Vec3>& some, const std::map<std::int64_t, Vec3>& others) {
        return std::ranges::equal(some, others, [](const auto& one, const auto& other) {
            return one.first == other.first && nearlyEqual(one.second, other.second);
        });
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

    /// Every ornament in the tank holds each cell of its footprint: none stands on another's.
    static void expectEveryPieceOnItsOwnCells() {
        for (const Handle<OrnamentEntity>& piece : FishTankMgr::getInst().OrnamentController().CurOrnamentEntityLst())
            EXPECT_EQ(piece->heldCells().size(), piece->footprint().size()) << piece->CurUserOrnamentInfo()->row().id;
    }

    /// Opens the box that holds back a rarity, which offers it with no video. The camera first turns to the box, as the
    /// player would after a start.
    void openBoxThatKeepsARarity() {
        const Vec3 boxPlace = FishTankMgr::getInst().TreasureBoxController().LandEntity()->node().position();
        FishTankMgr::getInst().CameraController().setCameraFollow(boxPlace, kBoxWatchDistance);
        tapChestAfter(0);
        play("hidden MS_TreasureBoxRewardPopout/bg/Btn_Ads \n shown MS_TreasureBoxRewardPopout/bg/Btn_Normal");
    }

    /// Takes the rarity that the box kept, with the free button, and waits for it in the editor.
    void takeKeptRarity() {
        openBoxThatKeepsARarity();
        play("tap MS_TreasureBoxRewardPopout/bg/Btn_Normal \n until EditorPanel \n wait 2");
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
        expectEveryPieceOnItsOwnCells();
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

TEST_F(Presents, ARareOrnamentIsKeptWhenTheGameQuitsWhileItWaitsInTheEditor) {
    winRarity("until EditorPanel \n wait 2");
}

// Put back, or closed, where no spot can be freed for it, the box's ornament goes back into the box, which is ready
// with it again after a restart, until the player has room. So does one that the game leaves in the editor, by a quit
// or by a pause that saves before a crash, rather than the next start put it on another's cells. The box gives it again
// with no second video, as often as it comes back, and the rarity after it asks for a video again.
TEST_F(Presents, ARareOrnamentWithoutRoomGoesBackToTheBoxUntilThereIsRoom) {
    settleInFullTank();
    const int owned = state("ornaments");
    const int prosperity = state("prosperity");
    openRarityAfter(kHundredDaysAndTheFirstWait);
    for (const char* leave : {"tap EditorPanel/bg/Btn_Destroy \n wait 1 \n restart",
                              "tap EditorPanel/bg/Btn_Close \n wait 1 \n restart", "restart", "pause \n crash"}) {
        SCOPED_TRACE(leave);
        play("shown EditorPanel/bg/NoRoom \n hidden EditorPanel/bg/NoRoom/Btn_MakeRoom \n tidy");
        EXPECT_EQ(play("text EditorPanel/bg/NoRoom/Text")["value"], localised(95018));
        play(fmt::format("{} \n enter", leave));
        expectRarityInTheBox(owned);
        EXPECT_EQ(state("prosperity"), prosperity);
        expectEveryPieceOnItsOwnCells();
        takeKeptRarity();
    }
    play("tap EditorPanel/bg/Btn_Destroy \n wait 1 \n home");
    expectRarityInTheBox(owned);

    sellSeaGrass();
    takeKeptRarity();
    play(R"(hidden EditorPanel/bg/NoRoom
            tap EditorPanel/bg/Btn_True
            wait 5
            restart
            enter)");
    play(fmt::format("expect ornaments == {0} \n expect ornamentsShown == {0}", owned));
    EXPECT_EQ(box().curUserOrnamentInfoLst.size(), 1U);
    EXPECT_EQ(box().curReward2Index, 1);
    expectEveryPieceOnItsOwnCells();

    // Where there is room, putting one back gives it up, as ever.
    sellSeaGrass();
    tapChestAfter(kHundredDaysAndTheFirstWait);
    play(R"(hidden MS_TreasureBoxRewardPopout/bg/Btn_Normal
            tap MS_TreasureBoxRewardPopout/bg/Btn_Ads
            until EditorPanel
            wait 2
            hidden EditorPanel/bg/NoRoom
            tap EditorPanel/bg/Btn_Destroy
            wait 1)");
    EXPECT_EQ(state("ornaments"), owned - 1);
    EXPECT_EQ(box().state, TreasureBoxState::State_1);
    EXPECT_EQ(box().curReward2Index, 2);
}

// A piece whose support is gone is seated before a rarity that was never confirmed, which takes only what is left: here
// nothing, as the piece's own cells are the only free ones, and so the rarity goes back to the box.
TEST_F(Presents, AnUnconfirmedOrnamentIsSeatedAfterThePiecesThatLostTheirSupport) {
    constexpr std::int64_t kNoSuchSupport = 404;
    settleInFullTank();
    const int owned = state("ornaments");
    openRarityAfter(kHundredDaysAndTheFirstWait);
    player().curPackageUserOrnamentInfoLst.front()->uniqueLandID = kNoSuchSupport;
    play("restart \n enter");
    expectRarityInTheBox(owned);
    expectEveryPieceOnItsOwnCells();
}

// A rarity that the box did not give last, as a save of an older game may hold, cannot go back to the box without the
// player losing one: it stays theirs, in the tank, and the box goes on.
TEST_F(Presents, AnUnconfirmedOrnamentThatTheBoxDidNotGiveLastStaysThePlayers) {
    settleInFullTank();
    const int owned = state("ornaments");
    openRarityAfter(kHundredDaysAndTheFirstWait);
    box().curBoxRewardInfoLst.front().id = kSeaGrass;
    play("restart \n enter");
    play(fmt::format("expect ornaments == {0} \n expect ornamentsShown == {0}", owned + 1));
    EXPECT_EQ(box().curUserOrnamentInfoLst.size(), 1U);
    EXPECT_EQ(box().curReward2Index, 1);
    EXPECT_FALSE(box().holdsRarityBack());
}

// The box's popout says, in each language, that the box kept the rarity, and that it is the player's without a video.
TEST_F(Presents, TheBoxSaysThatItKeptARarityForThePlayerInBothLanguages) {
    constexpr int kThisPrize = 93207;
    constexpr int kKeptForYou = 93210;
    settleInFullTank();
    openRarityAfter(kHundredDaysAndTheFirstWait);
    play("tap EditorPanel/bg/Btn_Destroy \n wait 1 \n home");
    openBoxThatKeepsARarity();
    for (const int language : {LanguageMgr::kChinese, LanguageMgr::kEnglish}) {
        SCOPED_TRACE(language);
        play(fmt::format("language {} \n wait 0.2 \n tidy", language));
        EXPECT_EQ(play("text MS_TreasureBoxRewardPopout/bg/Card/Text")["value"], localised(kKeptForYou));
        EXPECT_EQ(play("text MS_TreasureBoxRewardPopout/bg/Btn_Normal/Text")["value"], localised(kThisPrize));
    }
}

// Where Make room has moved pieces aside for the box's ornament and the game is left before the confirm, the next start
// finds every piece where it stood, as nothing was confirmed, and the ornament, which has no room then, in the box.
// Taken again, it is placed once room is made.
TEST_F(Presents, ARareOrnamentForWhichRoomWasMadeButNotConfirmedGoesBackToTheBox) {
    constexpr int kStoneTable = 21008;
    settleInFullTank(2);
    box().curBoxRewardInfoLst = {{.typeIndex = BoxRewardInfo::kOrnament, .id = kStoneTable}};
    const int owned = state("ornaments");
    const int prosperity = state("prosperity");
    const std::map<std::int64_t, Vec3> before = places();
    openRarityAfter(kHundredDaysAndTheFirstWait);
    const auto makeRoom = [&] {
        EXPECT_EQ(play("text EditorPanel/bg/NoRoom/Text")["value"], localised(95015));
        play("tap EditorPanel/bg/NoRoom/Btn_MakeRoom \n wait 0.5 \n hidden EditorPanel/bg/NoRoom");
        EXPECT_FALSE(samePlaces(places(), before)) << "Make room moves sea grass";
    };
    makeRoom();
    play("restart \n enter");
    expectRarityInTheBox(owned);
    EXPECT_EQ(state("prosperity"), prosperity);
    EXPECT_TRUE(samePlaces(places(), before));
    expectEveryPieceOnItsOwnCells();

    takeKeptRarity();
    makeRoom();
    play("tap EditorPanel/bg/Btn_True \n wait 5 \n restart \n enter");
    play(fmt::format("expect ornaments == {0} \n expect ornamentsShown == {0}", owned + 1));
    EXPECT_GT(state("prosperity"), prosperity);
    EXPECT_EQ(box().curReward2Index, 1);
    expectEveryPieceOnItsOwnCells();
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
