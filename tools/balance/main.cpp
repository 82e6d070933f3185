// tessavine-balance plays a whole game on the real rules and tables, prints a line a day, and checks the game's pace.

#include "balance/Pace.h"
#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "economy/save/ArchiveMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "platform/Folders.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace tess {
namespace {

// Shared by the heading and the day rows, so that the columns line up; both must pass twelve
// values in this order.
constexpr std::string_view kLine = "{:>3} {:>7} {:>5} {:>4} {:>5} {:>9} {:>5} {:>10} {:>3} {:>10} {:>10}  {}\n";

void printHeading() {
    fmt::print(kLine, "day", "islands", "slots", "fish", "lands", "ornaments", "water", "prosperity", "new", "a second",
               "a tap", "% from slots/taps/levels");
}

// Needs at least one played day: playDay() adds one entry to noveltiesByDay, so its size is the
// day's number and back() is that day's count.
void printDay(const Player& player) {
    const AllDataMgr& data = AllDataMgr::getInst();
    const Diary& diary = player.diary();
    const Income income = player.income();
    // With a total of 50, percent is 2, and an income of 30 from slots prints as 60.
    const double percent = 100 / income.total();
    fmt::print(
        kLine, diary.noveltiesByDay.size(), diary.islandsCompleted.size(),
        data.curPackageUserLandInfoLst.size() + data.curPackageUserOrnamentInfoLst.size(),
        data.curUserFishInfoLst.size(), data.curUserLandInfoLst.size(), data.curUserOrnamentInfoLst.size(),
        data.curUserWaterInfo->waterLv, data.CurUserProsperity(), diary.noveltiesByDay.back(),
        BigUnit::getUnitMorePointString(data.CurUserSecondEarningNoBuff()),
        BigUnit::getUnitMorePointString(data.CurUserClickEarning()),
        fmt::format("{:.0f}/{:.0f}/{:.0f}", income.slots * percent, income.taps * percent, income.piles * percent));
}

bool report(const std::vector<Verdict>& verdicts) {
    for (const Verdict& verdict : verdicts)
        fmt::print("{} {} ({})\n", verdict.holds ? "ok    " : "FAILED", verdict.promise, verdict.found);
    return std::ranges::all_of(verdicts, &Verdict::holds);
}

bool keepsThePace(bool takesGifts) {
    const TemporaryFolder folder;
    // The fixed seed and start time give each run the same beginning. The locals are destroyed in
    // reverse order, so the world goes before the platform, and the platform before its folder.
    const Platform device(
        {.dataFolder = folder.path(), .seed = 1, .virtualClock = parseLocalTime("2026-03-02 08:00:00")});
    const World game;
    if (!ResourcesMgr::getInst().Init())
        return false;
    ArchiveMgr::getInst().Init();
    AllDataMgr::getInst().loadSave();

    std::vector<Verdict> verdicts = judgeStart();
    Player player(takesGifts);
    printHeading();
    // Stops early once everything is seen; otherwise the last day played is kLastDay itself.
    for (int day = 1; day <= kLastDay && !hasSeenEverything(); ++day) {
        player.playDay();
        printDay(player);
    }
    std::ranges::copy(judgeGame(player.diary()), std::back_inserter(verdicts));
    // report() comes first, so the verdicts are printed even when a logged problem then fails the
    // run.
    return report(verdicts) && log::problems().empty();
}

} // namespace
} // namespace tess

int main(int argc, char** argv) {
    const bool withoutGifts = argc == 2 && std::string_view(argv[1]) == "--no-gifts";
    if (argc > 1 && !withoutGifts) {
        fmt::print(stderr, "Usage: tessavine-balance [--no-gifts]\n"
                           "Plays a whole game and checks its pace. --no-gifts lets the two one-time gifts lapse.\n");
        return 2;
    }
    // Exit status 0 means that the pace holds, 1 that it does not or that the resources failed to
    // load, and 2 wrong arguments.
    return tess::keepsThePace(!withoutGifts) ? 0 : 1;
}
