/*
 * Turns a Diary of play and the live game data into verdicts, each holding a promise, whether it
 * was kept, and the figure behind it. judgeStart reads current prices, so it belongs at the
 * beginning of a game, before anything is bought. judgeGame and hasSeenEverything read the state
 * that play has led to, and share the list of entries still locked.
 */
#include "balance/Pace.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/Buyable.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"

#include <fmt/format.h>

namespace tess {
namespace {

constexpr int kFirstIslandSeconds = 10 * 60;
constexpr int kEarliestLastDay = 14;

AllDataMgr& data() {
    return AllDataMgr::getInst();
}

// Fish and ornament ids go into one list, fish first.
std::vector<int> lockedIds() {
    std::vector<int> ids;
    const auto gather = [&](const auto& rows) {
        for (const auto& row : rows)
            if (!CanBuy2(*row))
                ids.push_back(row->id);
    };
    gather(data().curSaleFishInfoLst);
    gather(data().curSaleOrnamentInfoLst);
    return ids;
}

// The number counts completed islands from 1, in the order of the diary, not by island id. With
// too few entries the verdict fails as "never", without asking the test.
template <class Test>
Verdict judgeIsland(const Diary& diary, std::size_t number, std::string promise, Test isInTime) {
    if (diary.islandsCompleted.size() < number)
        return {std::move(promise), false, "never"};
    const Moment when = diary.islandsCompleted[number - 1];
    return {std::move(promise), isInTime(when),
            fmt::format("day {}, after {:.1f} minutes of play", when.day, when.secondsPlayed / 60.0)};
}

Verdict judgeNovelties(const Diary& diary) {
    const bool isComplete = diary.islandsCompleted.size() == data().curUserOrnamentGroupInfoLst.size();
    // Days count from 1, so a last completion on day 20 covers the first 20 entries; without it,
    // every recorded day is judged. At least one day must be recorded, because the minimum is
    // dereferenced.
    const std::span days(diary.noveltiesByDay.data(),
                         isComplete ? diary.islandsCompleted.back().day : diary.noveltiesByDay.size());
    // Of equally poor days, the earliest is reported.
    const auto poorest = std::ranges::min_element(days);
    return {"every day until then brings a new slot, fish, land or ornament", *poorest > 0,
            fmt::format("fewest: {}, on day {}", *poorest, poorest - days.begin() + 1)};
}

Verdict judgeWorth(const Diary& diary, Goods goods, std::string_view name) {
    // An absent key means that it was never the best buy; at() alone would throw.
    const int times = diary.bestBuys.contains(goods) ? diary.bestBuys.at(goods) : 0;
    return {fmt::format("{} are worth buying", name), times > 0, fmt::format("the best buy {} times", times)};
}

} // namespace

std::vector<Verdict> judgeStart() {
    const D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    const UserOrnamentGroupInfo& island = *data().curUserOrnamentGroupInfoLst.at(0);
    const std::array prices{
        groups.getCurOrnamentGroupOrnamentBuyPrice(island.id(), 1).get_str(),
        island.curUpgradeVauleX1.get_str(),
        groups.getCurOrnamentGroupOrnamentBuyPrice(island.id(), 2).get_str(),
        D_FishDataCtrl::getInst().CurFishSalePrice(data().curSaleFishInfoLst.at(0)->priceMutiply).get_str(),
    };
    // Compared as text, so a price has to be exactly 1, and all four must match.
    return {{"the first land, level, ornament and fish cost 1 coin each",
             std::ranges::count(prices, "1") == std::ssize(prices), fmt::format("{}", fmt::join(prices, ", "))}};
}

std::vector<Verdict> judgeGame(const Diary& diary) {
    const std::vector<int> locked = lockedIds();
    // The limits are inclusive: 600 seconds still pass, as do day 14 and kLastDay itself. Lands
    // get no verdict on worth, as their offers carry a gain of 0.
    return {
        judgeIsland(diary, 1, "the first island is complete within 10 minutes",
                    [](Moment when) { return when.secondsPlayed <= kFirstIslandSeconds; }),
        judgeIsland(diary, 3, "the third on the first day", [](Moment when) { return when.day == 1; }),
        judgeIsland(diary, data().curUserOrnamentGroupInfoLst.size(), "the last between day 14 and day 45",
                    [](Moment when) { return when.day >= kEarliestLastDay && when.day <= kLastDay; }),
        judgeNovelties(diary),
        {"every catalogue entry's conditions can be met", locked.empty(),
         locked.empty() ? "all are" : fmt::format("still locked: {}", fmt::join(locked, ", "))},
        judgeWorth(diary, Goods::Slot, "island slots"),
        judgeWorth(diary, Goods::IslandLevel, "island levels"),
        judgeWorth(diary, Goods::Fish, "fish"),
        judgeWorth(diary, Goods::Ornament, "decorations"),
        judgeWorth(diary, Goods::Water, "water levels"),
    };
}

// True only when no island has a slot left to buy and no fish or ornament on sale is still locked.
bool hasSeenEverything() {
    return std::ranges::all_of(data().curUserOrnamentGroupInfoLst, &UserOrnamentGroupInfo::IsBuyAllOrnament) &&
           lockedIds().empty();
}

} // namespace tess
