/*
 * Plays whole games by random input, with mouse and finger profiles, in new games and in furnished
 * tanks. Two further tests check the tool itself: a recorded run must replay to the same result,
 * and a game broken on purpose must be refused with a fitting message.
 */
#include "economy/AllDataMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "journeys/Journey.h"
#include "world/FishTankMgr.h"

#include <fmt/core.h>

namespace tess {
namespace {

using testing::HasSubstr;

TEST(Monkey, ANewGameStandsRandomPlayByMouse) {
    Journey("--profile desktop").play("monkey 1 1500");
}

TEST(Monkey, ANewGameStandsRandomPlayByFingers) {
    Journey("--profile phone --size 1680x720").play("monkey 2 1500");
}

TEST(Monkey, AFurnishedTankStandsRandomPlayByMouse) {
    Journey("--no-guide --profile desktop --size 1280x960").play("furnish 3 20 6 \n monkey 3 1200");
}

TEST(Monkey, AFurnishedTankStandsRandomPlayByFingers) {
    Journey("--no-guide --profile phone").play("furnish 3 20 6 \n monkey 4 1200");
}

// The third argument names the file the run leaves its script in. Replaying that text in a new
// Journey has to give the same output, closing state included.
TEST(Monkey, ItsScriptPlaysTheSameGameAgain) {
    const TemporaryFolder folder;
    const Path script = folder.path() / "run.play";
    const auto original = Journey().play(fmt::format("monkey 5 200 {} \n state", script.string()));
    // The word state is joined on directly, so the recorded script has to end with a line break.
    EXPECT_EQ(Journey().play(Files().read(script).value() + "state"), original);
}

TEST(Monkey, ItNoticesWhatIsBroken) {
    const std::pair<void (*)(), std::string> faults[]{
        {[] { UIViewMgr::getInst().OpenAllUIMask(); }, "UIMask covers the tank"},
        {[] { UIViewMgr::getInst().openUIGaussianBlur({}); }, "covers the tank"},
        {[] { FishTankMgr::getInst().setIsEditorMode(true); }, "still being edited"},
        {[] { AllDataMgr::getInst().curUserDiamond = -1; }, "negative"},
        {[] { AllDataMgr::getInst().curPackageUserOrnamentInfoLst.pop_back(); }, "ornaments are owned, but"},
    };
    for (const auto& [breakGame, finding] : faults) {
        Journey journey;
        // Furnishing first gives the tank contents; the last fault calls pop_back, which needs a
        // list that isn't empty.
        journey.play("furnish 1 0 1");
        breakGame();
        EXPECT_THAT(journey.refusal("monkey 1 0"), HasSubstr(finding));
    }
}

} // namespace
} // namespace tess
