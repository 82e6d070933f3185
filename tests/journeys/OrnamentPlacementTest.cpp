/*
 * Plays the buying, moving, cancelling, selling and reloading of ornaments through script lines
 * and direct calls on the shared managers, then checks place, support and coins. A typical test
 * gives a land, puts ornaments on it or previews one, drags and drops, and ends the move by
 * confirming, tapping a button or idling the current entity. Tests that restart the game carry ids
 * or positions across and look the ornaments up afresh.
 */
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "engine/render/Camera.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "journeys/PlacementJourney.h"
#include "platform/Log.h"
#include "screens/main/MainScene.h"
#include "world/geometry/MathUtils.h"
#include "world/placement/MapEntity.h"

#include <algorithm>

namespace tess {
namespace {

using J = PlacementJourney;

/// A land with room for two tables.
constexpr int kWideLand = 112;
// An offset from the land's centre. One table here and another at -kLeft stand 3 units apart,
// which is why both need the wide land.
const Vec3 kLeft{-1.5F, 0, 0};

// Compares by straight-line distance, so the tolerance bounds the whole offset and not each axis
// by itself.
void expectNear(Vec3 place, Vec3 wanted, float tolerance = 0.001F) {
    EXPECT_LT(glm::distance(place, wanted), tolerance);
}

class OrnamentPlacement : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Profiles, OrnamentPlacement, testing::Values("--profile desktop", "--profile phone"));

// One long story under both input profiles: buy a table, turn it, stack grass on its deck, start a
// move, take it back, and reload. Later steps rely on the state the earlier ones leave.
TEST_P(OrnamentPlacement, IsDraggedTurnedStackedMovedBackAndStaysThere) {
    J game(GetParam());
    game.becomeRich();
    const Vec3 centre = J::giveLand(kWideLand).node().position();

    const OrnamentEntity& table = game.previewOrnament(J::kStoneTable);
    EXPECT_TRUE(J::mayConfirm()) << "a preview starts where it fits";
    game.dragTo(centre + kRight * 4.0F);
    EXPECT_FALSE(J::mayConfirm());
    // The drag ends 0.1 beside the wanted spot on purpose. The check after the drop allows 0.001,
    // so it passes only if the drop pulls the table onto its cell.
    game.dragTo(centre + kLeft + kRight * 0.1F);
    game.drop();
    expectNear(table.node().position(), centre + kLeft - kUp * MapEntity::kDepth);
    game.play("tap EditorPanel/bg/OrnamentDragUI/Btn_LeftRotate\nwait 0.1\ntidy");
    // A single tap on the rotate button turns the table by 60 degrees. The same angle is checked
    // again after the restart, so it has to be saved too.
    EXPECT_NEAR(table.node().eulerAngles().y, 60, 0.01);
    // Worked out before confirming, because confirming is what takes the price from the balance.
    const BigInt left = J::coins() - D_OrnamentDataCtrl::getInst().getCurOrnamentPrice(J::kStoneTable);
    game.confirm();
    EXPECT_EQ(J::coins(), left);
    game.play("expect editorMode == false\nexpect views has FunctionPanel\nexpect views lacks EditorPanel");

    const OrnamentEntity& grass = game.previewOrnament(J::kSeaGrass);
    // A copy of the position of the table's first own cell. It serves as drop target, as the
    // height to compare with, and as the expected place after the restart.
    const Vec3 deck = table.MapEntity()->cells().front()->node().position();
    game.dragTo(deck);
    game.drop();
    game.confirm();
    expectNear(grass.node().position(), deck);
    EXPECT_EQ(grass.support(), &table);

    game.openEditor(centre);
    game.select(grass);
    ASSERT_EQ(J::ornaments().selection(), &grass);
    game.dragTo(centre + kRight);
    game.drop();
    // Being lower than the deck shows that the grass really left the table, so the tap on Btn_Back
    // that follows has a move to undo.
    EXPECT_LT(grass.node().position().y, deck.y);
    game.play("tap EditorPanel/bg/Btn_Back\nwait 0.2");
    game.confirm();
    // Confirming an ornament already owned keeps the editor open, whereas confirming a new preview
    // closed it above. The count stays at 2 because nothing was bought.
    game.play("expect editorMode == true\nexpect ornaments == 2");

    const std::int64_t grassId = grass.uniqueID();
    const std::int64_t tableId = table.uniqueID();
    game.restartAtMainScreen();
    game.play("expect ornamentsShown == 2");
    // Finding the grass on the deck again also proves that Btn_Back undid the drag to the land;
    // otherwise the lower place would have been saved.
    expectNear(J::ornamentWith(grassId)->node().position(), deck);
    EXPECT_EQ(J::ornamentWith(grassId)->support(), J::ornamentWith(tableId));
    EXPECT_NEAR(J::ornamentWith(tableId)->node().eulerAngles().y, 60, 0.01);
}

// Covers two ways a purchase fails: first with 0 coins on a valid place, where the preview
// disappears and the editor closes, then with enough coins but off the cells, where the preview
// stays and can still be placed.
TEST(OrnamentEditing, NothingIsPaidOffTheCellsOrOnAShortBalance) {
    J game;
    const Vec3 centre = J::giveLand(kWideLand).node().position();
    // Held through a Handle and not a reference, since the entity is expected to be gone after
    // confirming and the test must still be able to ask.
    const Handle preview = &game.previewOrnament(J::kSeaGrass);
    game.confirm();
    EXPECT_FALSE(preview);
    game.play("expect ornaments == 0\nexpect coins == 0\nexpect editorMode == false\nexpect views lacks EditorPanel");

    game.becomeRich();
    const BigInt before = J::coins();
    const OrnamentEntity& grass = game.previewOrnament(J::kSeaGrass);
    game.dragTo(centre + kRight * 4.0F);
    game.drop();
    // Idling is the step that buys when the place fits, as the group test below shows. Here the
    // ornament lies off the cells, so the balance must stay the same and control must come back.
    J::ornaments().IdleCurOrnamentEntity();
    EXPECT_EQ(J::coins(), before);
    EXPECT_TRUE(FishTankMgr::getInst().canCtrl);

    const std::string doubleTap = "tap " + J::pixelOf(centre) + "\ntap " + J::pixelOf(centre);
    game.play("wait 0.5\n" + doubleTap);
    // The double tap brings the unpaid preview back from outside the land to its centre, so the
    // next confirm succeeds and one ornament is owned.
    EXPECT_LT(MathUtils::GetDistance(grass.node().position(), centre), 0.3F);
    game.confirm();
    game.play("expect ornaments == 1");
}

TEST(OrnamentEditing, ADoubleTapTakesTheLastCellThatTheRayMeets) {
    J game;
    const LandEntity& land = J::giveLand(kWideLand);
    const OrnamentEntity& table = J::giveOrnament(J::kStoneTable, land);
    const OrnamentEntity& grass = J::giveOrnament(J::kSeaGrass, land, kLeft);
    game.openEditor(land.node().position());
    game.select(grass);
    ASSERT_EQ(J::ornaments().selection(), &grass);

    // The ray meets the table's deck first, and the island behind the table last.
    const Vec3 eye = GameMgr::getInst().Camera3D().node().position();
    const auto& deckCells = table.MapEntity()->cells();
    // The deck cell nearest to the camera, found by using each cell's distance to the eye as the
    // sort key.
    const Vec3 deck =
        (*std::ranges::min_element(deckCells, {},
                                   [&](const auto& cell) { return glm::distance(cell->node().position(), eye); }))
            ->node()
            .position();
    game.play("wait 0.5\ntap " + J::pixelOf(deck) + "\ntap " + J::pixelOf(deck));
    // The table's node stands at land level, so an equal height means the grass went to the
    // island. The distance check then rules out a cell just beneath the tapped one.
    EXPECT_NEAR(grass.node().position().y, table.node().position().y, 0.001);
    EXPECT_GT(MathUtils::GetDistance(grass.node().position(), deck), 1);
}

// The upper table has a deck of its own, which would be a candidate place for the lower one. After
// a turn by 60 degrees, the place found for the lower table must still be where it stands, and
// both supports must stay as they were.
TEST(OrnamentEditing, ASupportNeverClimbsOntoItsOwnStack) {
    J game;
    const LandEntity& land = J::giveLand(kWideLand);
    OrnamentEntity& table = J::giveOrnament(J::kStoneTable, land, kLeft);
    const OrnamentEntity& upper = J::giveOrnament(J::kStoneTable, table);
    game.openEditor(land.node().position());
    J::ornaments().SelectOrnamentEntity(&table, false);
    J::ornaments().RotateChangeEntity(60);
    expectNear(table.getOrnaemntPos().value(), table.node().position());
    J::ornaments().IdleCurOrnamentEntity();
    EXPECT_FALSE(J::ornaments().selection());
    EXPECT_EQ(table.support(), &land);
    EXPECT_EQ(upper.support(), &table);
}

// The grass is moved and confirmed, then another is given the spot it first had. Closing the
// editor and answering no must leave the first grass at its confirmed place, correctly placed and
// touching nothing.
TEST(OrnamentEditing, CancellingFindsRoomWhenTheEarlierPlaceIsTaken) {
    J game;
    const LandEntity& land = J::giveLand(kWideLand);
    OrnamentEntity& grass = J::giveOrnament(J::kSeaGrass, land);
    game.openEditor(land.node().position());
    game.select(grass);
    game.dragTo(land.node().position() + kLeft);
    game.drop();
    game.confirm();
    const Vec3 confirmed = grass.node().position();
    // Uses the same default offset as the first grass, and so occupies the place that one has
    // left.
    J::giveOrnament(J::kSeaGrass, land);

    game.select(grass);
    game.play("tap EditorPanel/bg/Btn_Close\nwait 0.5\ntap CheckTipsView/bg/Btn_No\nexpect editorMode == false");
    expectNear(grass.node().position(), confirmed);
    EXPECT_TRUE(grass.IsTruePos());
    EXPECT_FALSE(grass.IsStartTrigger());
}

// Declining the sale must change nothing; accepting it removes the table, pays, and moves the
// grass from the vanished deck to the land.
TEST(OrnamentEditing, ASalePaysSevenTenthsAndSeatsThoseThatStoodOnIt) {
    J game;
    const LandEntity& land = J::giveLand(kWideLand);
    const BigInt price = D_OrnamentDataCtrl::getInst().getCurOrnamentPrice(J::kStoneTable);
    const OrnamentEntity& table = J::giveOrnament(J::kStoneTable, land);
    OrnamentEntity& grass = J::giveOrnament(J::kSeaGrass, table, kForward * -0.43F);
    game.openEditor(land.node().position());
    game.select(table);
    ASSERT_EQ(J::ornaments().selection(), &table);

    const std::string askToSell = "tap EditorPanel/bg/Btn_Destroy\nwait 0.5\ntidy\n";
    game.play(askToSell + "tap ED_SellOranmentPopout/bg/Btn_No\nwait 0.1\nexpect ornaments == 2");
    game.play(askToSell + "tap ED_SellOranmentPopout/bg/Btn_Yes\nwait 0.1");
    // The game starts with 0 coins and giving ornaments costs nothing, so the balance equals the
    // payment. Multiplying before dividing matters with whole numbers: a price of 15 gives 105 /
    // 10 = 10, while 7 / 10 taken first would give 0.
    EXPECT_EQ(J::coins(), price * 7 / 10);
    game.play("expect ornaments == 1\nexpect ornamentsShown == 1\nexpect editorMode == true");
    EXPECT_EQ(grass.support(), &land);
    EXPECT_TRUE(grass.IsTruePos());

    // Kept as a value so that it outlives the restart, which must bring the grass back to the seat
    // it was given by the sale and not to its old place on the deck.
    const Vec3 seat = grass.node().position();
    game.restartAtMainScreen();
    expectNear(J::ornaments().CurOrnamentEntityLst().at(0)->node().position(), seat);
}

TEST(SavedOrnaments, ComeBackInAnyOrderAndWhateverBecameOfTheirSupport) {
    J game;
    const LandEntity& land = J::giveLand(kWideLand);
    const OrnamentEntity& table = J::giveOrnament(J::kStoneTable, land, kLeft);
    // Makes a stack of three: table, second table, grass. The grass can return to its place only
    // if both tables beneath it are restored properly.
    const OrnamentEntity& top = J::giveOrnament(J::kSeaGrass, J::giveOrnament(J::kStoneTable, table));
    const OrnamentEntity& orphan = J::giveOrnament(J::kStoneTable, land, -kLeft);
    const OrnamentEntity& rider = J::giveOrnament(J::kSeaGrass, orphan);
    const auto [topId, orphanId, riderId] = std::array{top.uniqueID(), orphan.uniqueID(), rider.uniqueID()};
    const Vec3 topPlace = top.node().position();
    // Cuts the saved link between the orphan and its land. After loading, it must still find a
    // valid place, and its rider must still stand on it.
    orphan.CurUserOrnamentInfo()->uniqueLandID = 7;
    J::giveOrnament(J::kSeaGrass, land).CurUserOrnamentInfo()->curOrnamentInfo->id = 19999;
    // With the records turned round, loading cannot count on a support coming before what stands
    // on it.
    std::ranges::reverse(AllDataMgr::getInst().curUserOrnamentInfoLst);

    game.restartAtMainScreen();
    EXPECT_THAT(log::problems(), testing::Contains(testing::HasSubstr("Or_Entity_19999")));
    log::clearProblems();
    // Six are owned: three in the stack, the orphan, its rider, and the one with id 19999. That
    // last one cannot be shown, yet its record is kept, hence 5 shown.
    game.play("expect ornaments == 6\nexpect ornamentsShown == 5");
    expectNear(J::ornamentWith(topId)->node().position(), topPlace);
    EXPECT_TRUE(J::ornamentWith(orphanId)->IsTruePos());
    EXPECT_EQ(J::ornamentWith(riderId)->support(), J::ornamentWith(orphanId));
}

TEST(TreasureOrnaments, ARarityInTheEditorOutlastsAQuitAndIsGivenUpOnlyByADiscard) {
    J game;
    J::giveLand(kWideLand);
    // ASSERT_TRUE inside this lambda returns from the lambda alone, so a failed creation is
    // reported but the test carries on with its next step.
    const auto preview = [&game] {
        J::returnToMainScreen();
        // As the box's prize does, which hands the screen over to the editor.
        MainScene::close(false);
        ASSERT_TRUE(J::ornaments().CreateOrnamentEntity(J::kSeaGrass, OrnamentUserType::TreasureSale));
        game.play("wait 2.5\ntidy");
    };

    preview();
    // The game is left without confirming. The ornament must nevertheless be owned and stand on a
    // valid place after the restart.
    game.restartAtMainScreen();
    game.play("expect ornaments == 1\nexpect ornamentsShown == 1");
    EXPECT_TRUE(J::ornaments().CurOrnamentEntityLst().at(0)->IsTruePos());

    preview();
    game.play("tap EditorPanel/bg/Btn_Destroy\nwait 0.5\nexpect ornaments == 1\nexpect views lacks EditorPanel");
    preview();
    game.confirm();
    game.play("expect ornaments == 2\nexpect ornamentsShown == 2");
    // Three previews were made and the second was discarded, which leaves the first, kept through
    // the restart, and the third, confirmed.
    EXPECT_EQ(AllDataMgr::getInst().curUserTreasureBoxInfo->curUserOrnamentInfoLst.size(), 2U);
}

// Goes through each group as a player would: the land first, then its ornaments in list order.
// Every piece must be recorded as bought under its own slot and saved as standing on the group's
// land.
TEST(GroupOrnaments, EveryIslandCanBeConfirmedSlotBySlotWhereItsLayoutSays) {
    J game;
    game.becomeRich();
    GameMgr& shared = GameMgr::getInst();
    for (const auto& group : AllDataMgr::getInst().curUserOrnamentGroupInfoLst) {
        shared.curPackageGroupId = group->id();
        shared.curPakageGroupOrderIndex = UserOrnamentGroupInfo::kLandSlot;
        game.previewLand(group->curOrnamentGroupInfo->LandId, LandUserType::PackageSale);
        game.confirm();
        for (const int id : group->curOrnamentGroupInfo->OrnamentIdLst) {
            // The land used kLandSlot, so the first ornament takes kLandSlot + 1, the second
            // kLandSlot + 2, and so on. The index has to move before the ornament is created, as
            // the purchase is checked under it.
            ++shared.curPakageGroupOrderIndex;
            ASSERT_TRUE(J::ornaments().CreateGroupOrnamentEntity(id, OrnamentUserType::PackageSale));
            // Fetched before idling, because idling ends the selection.
            const OrnamentEntity& ornament = *J::ornaments().curOrnamentEntity;
            J::ornaments().IdleCurOrnamentEntity();
            ASSERT_TRUE(group->IsBuyCurOrnamentOrder(shared.curPakageGroupOrderIndex)) << id;
            EXPECT_EQ(ornament.CurUserOrnamentInfo()->uniqueLandID, group->cacheLandUniqueId);
            // Waits until the tank accepts control again, so that the next piece does not start
            // while this one is still finishing.
            game.runUntil([] { return FishTankMgr::getInst().canCtrl; });
        }
    }
}

// With the land's entry erased from the group's purchases, no group land is on record. The
// ornament must then be accepted on the ordinary land given above, and be both owned and shown.
TEST(GroupOrnaments, AGroupWhoseSaveLacksItsLandSlotPlacesOnFreeCells) {
    J game;
    game.becomeRich();
    J::giveLand(kWideLand);
    const Shared<UserOrnamentGroupInfo> group = AllDataMgr::getInst().curUserOrnamentGroupInfoLst.front();
    group->curOrnamentGroupBuyDic.erase(UserOrnamentGroupInfo::kLandSlot);
    GameMgr::getInst().curPackageGroupId = group->id();
    // Points at the slot of the first ornament, matching the front of OrnamentIdLst that is
    // created next.
    GameMgr::getInst().curPakageGroupOrderIndex = UserOrnamentGroupInfo::kLandSlot + 1;

    ASSERT_TRUE(J::ornaments().CreateGroupOrnamentEntity(group->curOrnamentGroupInfo->OrnamentIdLst.front(),
                                                         OrnamentUserType::PackageSale));
    game.confirm();
    game.play("expect ornaments == 1\nexpect ornamentsShown == 1");
}

} // namespace
} // namespace tess
