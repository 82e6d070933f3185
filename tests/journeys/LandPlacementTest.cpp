/*
 * Places, moves, discards and reloads lands in the editor, then checks positions, paint, views and
 * coins. Most tests open a preview with previewLand, move it with dragTo and drop, and end with
 * confirm or a button of EditorPanel. The static helpers of PlacementJourney put lands and
 * ornaments in place without the editor. Restarting to the main screen shows what was really kept,
 * so values to compare are copied beforehand.
 */
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/GameMgr.h"
#include "journeys/PlacementJourney.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/MaterialUtils.h"
#include "world/placement/TransformText.h"

namespace tess {
namespace {

using J = PlacementJourney;

// Gives the shared material itself, so comparing two results asks whether they are the same
// object, not whether they look alike.
std::shared_ptr<Material> paintOf(const EntityBase& entity) {
    return entity.ModeTr().getInChildren<MeshRenderer>()->material();
}

class LandPlacement : public testing::TestWithParam<const char*> {};
// Each TEST_P runs once per string, which is handed to the journey as its options.
INSTANTIATE_TEST_SUITE_P(Profiles, LandPlacement, testing::Values("--profile desktop", "--profile phone"));

TEST_P(LandPlacement, IsDraggedThroughAnotherAndOffItAndStaysThere) {
    J game(GetParam());
    game.becomeRich();
    const BigInt before = J::coins();
    const Vec3 other = game.previewLand(J::kSandyCay).node().position();
    game.confirm();
    EXPECT_LT(J::coins(), before);

    const LandEntity& land = game.previewLand(J::kMossyKnoll);
    // Starts 7 to the right, so that dragging to 7 on the left leads right through the other land.
    J::lands().curLandEntity->node().setPosition(other + kRight * 7.0F);
    // Aims at the middle of the coming drag and lets the camera settle before its position is
    // noted. Otherwise its own travel could pass for movement caused by the drag.
    FishTankMgr::getInst().CameraController().setCameraFollow(other, 14);
    game.runSeconds(2);
    const Vec3 cameraBefore = GameMgr::getInst().Camera3D().node().position();
    game.dragTo(other);
    // Checked in mid-drag: there is no drop until the land has been taken on past the other one.
    EXPECT_FALSE(J::mayConfirm());
    EXPECT_EQ(paintOf(land), MaterialUtils::Mat_Red());
    game.dragTo(other - kRight * 7.0F);
    game.drop();
    EXPECT_TRUE(J::mayConfirm());
    EXPECT_EQ(paintOf(land), MaterialUtils::Mat_Green());
    EXPECT_LT(glm::distance(land.node().position(), other - kRight * 7.0F), 0.1F);
    EXPECT_LT(glm::distance(GameMgr::getInst().Camera3D().node().position(), cameraBefore), 0.1F);

    // Kept as text because that is the form in which a land's record stores its position.
    const std::string place = transformText(land.node().position());
    game.confirm();
    game.play("expect lands == 2\nexpect editorMode == false\nexpect views has FunctionPanel\nexpect views lacks "
              "EditorPanel");
    game.restartAtMainScreen();
    game.play("expect landsShown == 2");
    EXPECT_EQ(J::lands().CurLandEntityLst()[0]->node().position(), other);
    EXPECT_EQ(transformText(J::lands().CurLandEntityLst()[1]->node().position()), place);
}

TEST(LandEditing, StaysInvalidUntilItHasLeftEveryOtherLand) {
    J game;
    const Vec3 left = J::giveLand(J::kSandyCay, kRight * -3.2F).node().position();
    const Vec3 right = J::giveLand(J::kSandyCay, kRight * 3.2F).node().position();
    game.previewLand(J::kSandyCay, LandUserType::TreasureSale);
    // The lands stand at -3.2 and 3.2, so the middle is 0, only 3.2 from each centre and over
    // both. Going from left to middle to left leaves one land while still touching another, which
    // must not make the place valid.
    for (const Vec3& place : {left, (left + right) / 2.0F, left}) {
        game.dragTo(place);
        EXPECT_FALSE(J::mayConfirm());
    }
}

TEST(LandEditing, AShortBalanceOrADiscardLeavesNothingBehind) {
    J game;
    // No coins are given, so confirming with Btn_True must fail and clean up just as the two ways
    // of discarding do.
    for (const std::string button : {"Btn_True", "Btn_Destroy", "Btn_Close"}) {
        // The handle lets the test see that the entity itself is gone, beyond the counts in the
        // state.
        const Handle preview = &game.previewLand(J::kSandyCay);
        game.play("hidden EditorPanel/bg/Btn_Back\ntap EditorPanel/bg/" + button);
        game.play("expect lands == 0\nexpect landsShown == 0\nexpect coins == 0\nexpect editorMode == false\n"
                  "expect views has FunctionPanel\nexpect views lacks EditorPanel");
        EXPECT_FALSE(preview) << button;
        EXPECT_TRUE(FishTankMgr::getInst().canCtrl);
    }
}

TEST(TreasureLands, ALandInTheEditorOutlastsAQuitAndIsGivenUpOnlyByADiscard) {
    J game;
    const Vec3 appeared = game.previewLand(J::kSandyCay, LandUserType::TreasureSale).node().position();
    // Restarts without confirming, yet the land is expected back where it first appeared.
    game.restartAtMainScreen();
    game.play("expect lands == 1\nexpect landsShown == 1");
    EXPECT_EQ(J::lands().CurLandEntityLst().at(0)->node().position(), appeared);

    game.previewLand(J::kSandyCay, LandUserType::TreasureSale);
    // The count returns to 1: discarding takes away the land in the editor and spares the one kept
    // earlier.
    game.play("hidden EditorPanel/bg/Btn_Back\ntap EditorPanel/bg/Btn_Destroy\nwait 0.5\nexpect lands == 1\n"
              "expect views lacks EditorPanel");
    game.previewLand(J::kSandyCay, LandUserType::TreasureSale);
    game.dragTo(appeared + kRight * 8.0F);
    game.drop();
    game.confirm();
    game.play("expect lands == 2\nexpect landsShown == 2");
    // The box's own records must agree with the lands shown, so the discarded one may not linger
    // here.
    EXPECT_EQ(AllDataMgr::getInst().curUserTreasureBoxInfo->curUserLandInfoLst.size(), 2U);
}

TEST(TreasureLands, StartBesideTheOthersAndComeBackClearOfThem) {
    J game;
    const Vec3 firstPlace = J::giveLand(J::kSandyCay).node().position();
    // Nothing is dragged, so the starting place chosen by the preview must be valid by itself.
    const auto previewClear = [&game, firstPlace] {
        const LandEntity& land = game.previewLand(J::kSandyCay, LandUserType::TreasureSale);
        EXPECT_TRUE(J::mayConfirm());
        EXPECT_EQ(paintOf(land), MaterialUtils::Mat_Green());
        // Beside it: Sandy Cay is less than 5 across.
        EXPECT_LT(glm::distance(land.node().position(), firstPlace), 6.0F);
        return transformText(land.node().position());
    };
    previewClear();
    game.confirm();
    game.play("expect lands == 2\nexpect landsShown == 2");

    const std::string third = previewClear();
    game.restartAtMainScreen();
    // Looks the land up at every call, so no entity from before a restart is used after it.
    const auto newest = [] { return J::lands().CurLandEntityLst().at(2); };
    EXPECT_EQ(transformText(newest()->node().position()), third);

    // As an older game kept it: where every land from the box first appears.
    newest()->node().setPosition(firstPlace);
    newest()->IdleLandPos();
    game.restartAtMainScreen();
    EXPECT_TRUE(newest()->IsTruePos());
    // The record must follow the land to its new place, or the two would disagree after loading.
    EXPECT_EQ(newest()->CurUserLandInfo()->position, transformText(newest()->node().position()));
}

TEST(LandEditing, ClosingOnAMovedLandAsksAndTakesItBackWithItsOrnaments) {
    J game;
    const LandEntity& land = J::giveLand(J::kSandyCay);
    const OrnamentEntity& grass = J::giveOrnament(J::kSeaGrass, land, kRight);
    // Taken before the move, because the ornament turns green along with its land and must get
    // this very material back.
    const auto ownPaint = paintOf(grass);
    const Vec3 home = land.node().position();
    game.openEditor(home);

    game.play("down " + J::pixelOf(home) + "\nwait 0.6\nup " + J::pixelOf(home));
    EXPECT_FALSE(J::lands().curLandEntity) << "a long press selects nothing";
    // Held for 0.2 seconds this counts as a click, while the 0.6 seconds above do not.
    game.play("down " + J::pixelOf(home) + "\nwait 0.2\nup " + J::pixelOf(home) + "\nwait 1");
    ASSERT_TRUE(J::lands().curLandEntity) << "an unhurried click selects";
    game.dragTo(home + kRight * 3.0F);
    game.drop();
    EXPECT_EQ(paintOf(grass), MaterialUtils::Mat_Green());

    // Btn_Yes stays in the editor and Btn_No leaves it, dropping the move.
    game.play(
        "tap EditorPanel/bg/Btn_Close\nwait 0.5\ntap CheckTipsView/bg/Btn_Yes\nwait 0.5\nexpect editorMode == true");
    game.play("tap EditorPanel/bg/Btn_Close\nwait 0.5\ntap CheckTipsView/bg/Btn_No\nexpect editorMode == false");
    game.play("expect views has MainScenePanel");
    EXPECT_EQ(land.node().position(), home);
    EXPECT_EQ(paintOf(grass), ownPaint);
}

TEST(LandEditing, BackWalksThroughTheConfirmedPlacesAndKeepsTheFirst) {
    const J game;
    LandEntity& land = J::giveLand(J::kSandyCay);
    for (const float x : {1.0F, 2.0F, 3.0F}) {
        land.node().setPosition(kRight * x);
        land.PushMovePos();
    }
    for (const float x : {2.0F, 0.0F, 0.0F}) {
        land.PopMovePos();
        EXPECT_EQ(land.node().position().x, x);
    }
}

TEST(LandEditing, TheResetButtonLightsUpAtTheHomeAngles) {
    J game;
    game.openEditor(Vec3(0));
    // The button's bg is hidden while the camera is turned away and shown again once the reset has
    // brought it home.
    game.play("tap EditorPanel/bg/Btn_SetAngle\nwait 2\nhidden EditorPanel/bg/Btn_ResetPos/bg");
    EXPECT_NEAR(GameMgr::getInst().Camera3D().node().eulerAngles().x, 89, 0.5);
    game.play("tap EditorPanel/bg/Btn_ResetPos\nwait 2\nshown EditorPanel/bg/Btn_ResetPos/bg\ntidy");
}

TEST(LandCoins, ShowAboveFourTenthsAndAreCollectedByATap) {
    J game;
    game.becomeRich();
    const auto group = AllDataMgr::getInst().curUserOrnamentGroupInfoLst.front();
    group->isUnLock = true;
    // The group and slot are set before the preview, so that the land sold is tied to the group
    // whose earnings are filled below.
    GameMgr::getInst().curPackageGroupId = group->id();
    GameMgr::getInst().curPakageGroupOrderIndex = UserOrnamentGroupInfo::kLandSlot;
    game.previewLand(group->curOrnamentGroupInfo->LandId, LandUserType::PackageSale);
    game.confirm();
    J::returnToMainScreen();

    const LandEntity& land = *J::lands().CurLandEntityLst().front();
    FishTankMgr::getInst().CameraController().setCameraFollow2(land.node().position(), 9);
    // Counted before any coins show, so that later differences are coins alone.
    const int bare = land.node().childCount();
    // Sets the earning time to a share of its maximum, lets the game run 2.1 seconds and returns
    // how many children the land has gained. A share of 0.3 gives 0, 0.5 gives 10 and 0.9 gives
    // 20.
    const auto fillTo = [&](double share) {
        group->curEarningTotalTime = static_cast<std::int64_t>(share * group->curMaxUpgradeEarningTime());
        game.runSeconds(2.1);
        return land.node().childCount() - bare;
    };
    const auto tapLand = [&] { game.play("tap " + J::pixelOf(land.node().position())); };

    group->curEarning = 5000;
    group->curDiamond = 2;
    EXPECT_EQ(fillTo(0.3), 0);
    tapLand();
    // With no coins showing, the tap must collect nothing. At least 5000 is asked, not exactly
    // that, which leaves room for earnings added meanwhile.
    EXPECT_GE(group->curEarning, 5000);

    EXPECT_EQ(fillTo(0.5), 10);
    EXPECT_EQ(fillTo(0.9), 20);
    const BigInt before = J::coins();
    tapLand();
    EXPECT_GE(J::coins(), before + 5000);
    // One tap pays out coins and diamonds together, empties the group and removes the coins from
    // the land.
    EXPECT_EQ(group->curEarning, 0);
    EXPECT_EQ(land.node().childCount(), bare);
    game.play("expect diamonds == 2");
}

} // namespace
} // namespace tess
