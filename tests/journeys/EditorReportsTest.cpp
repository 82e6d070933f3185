/*
 * Listens to the analytics that the placement editor sends, by putting a recording function in
 * place of the sender. One test confirms previews with and without the means to pay and counts the
 * confirm reports; the other moves the clock while the editor is open and checks the total editing
 * time and its report.
 */
#include "framework/seams/D_DataPointCtrl.h"
#include "journeys/PlacementJourney.h"

#include <algorithm>
#include <functional>

namespace tess {
namespace {

using J = PlacementJourney;
using testing::Contains;

/// The names of the analytics events sent from now on. The list must outlive the game, which sends some as it ends.
void keepReports(std::vector<std::string>& sent) {
    D_DataPointCtrl::getInst().sender = [&sent](const std::string& name) { sent.push_back(name); };
}

TEST(EditorReports, AConfirmIsReportedOnlyWhenThePlacementWentThrough) {
    struct Case {
        const char* what;
        std::function<void(J&)> preview;
        long reports;
    };
    const Case cases[] = {
        {"a land from the treasure box", [](J& game) { game.previewLand(J::kSandyCay, LandUserType::TreasureSale); },
         1},
        {"a land on a short balance", [](J& game) { game.previewLand(J::kSandyCay); }, 0},
        {"an ornament on a short balance",
         [](J& game) {
             J::giveLand(J::kSandyCay);
             game.previewOrnament(J::kSeaGrass);
         },
         0},
    };
    for (const Case& test : cases) {
        std::vector<std::string> sent;
        // A new game for each case, so that neither coins nor pieces carry over from the one
        // before.
        J game;
        keepReports(sent);
        test.preview(game);
        game.play("tap EditorPanel/bg/Btn_True \n wait 0.5");
        EXPECT_EQ(std::ranges::count(sent, "Edit_confirm"), test.reports) << test.what;
    }
}

TEST(EditorReports, TheTimeInTheEditorCountsNoTimeThatRanBackwards) {
    struct Case {
        int clockMove;
        std::int64_t leastGain;
        std::int64_t mostGain;
    };
    std::vector<std::string> sent;
    J game;
    keepReports(sent);
    // A reference, so it follows the field as the game adds to it, while the copy taken in the
    // loop keeps the value from before the editor opened.
    const std::int64_t& total = AllDataMgr::getInst().curUserWaterInfo->totalEditTime;
    // The panel also stays open for a few seconds of game time.
    for (const auto& [clockMove, leastGain, mostGain] : {Case{-3600, 0, 0}, {45, 45, 60}}) {
        const std::int64_t before = total;
        sent.clear();
        game.openEditor(Vec3(0));
        // The clock moves while the editor is open. An hour back must add 0 rather than a negative
        // time; 45 s forward must add at least 45, and the upper bound of 60 leaves 15 s for the
        // game time that passes meanwhile.
        game.play(fmt::format("clock {} \n tap EditorPanel/bg/Btn_Close \n wait 0.5", clockMove));
        EXPECT_GE(total - before, leastGain) << clockMove;
        EXPECT_LE(total - before, mostGain) << clockMove;
        // The report carries the running total, not the time of this one visit.
        EXPECT_THAT(sent, Contains(fmt::format("Edit_{}", total))) << clockMove;
    }
}

} // namespace
} // namespace tess
