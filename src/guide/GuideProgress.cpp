/*
 * Works on the completed ids and the two current steps in the player's save. Lookups walk the
 * scripted steps in their listed order and take the first incomplete one within a stretch of ids.
 * At the start of the game, mend closes gaps and gives up lessons that cannot go on. Afterwards
 * the same helpers tell which step is due.
 */
#include "guide/GuideProgress.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "framework/resources/ResourcesMgr.h"
#include "guide/GuideIndex.h"
#include "guide/steps/GuideScript.h"

#include <algorithm>
#include <array>

namespace tess::GuideProgress {
namespace {

using namespace GuideIndex;

/// The steps from one id to another, both included.
struct Stretch {
    int first = 0;
    int last = 0;
};

constexpr int kFirstFeatureId = 10000;
constexpr Stretch kMainChain{Guide_1100, Guide_1700};
constexpr std::array<Stretch, 4> kFeatureChains{
    {{Guide_11100, Guide_11100}, {Guide_11200, Guide_11250}, {Guide_11300, Guide_11330}, {Guide_11400, Guide_11440}}};
// Must stay in ascending order, because abandonLesson runs a binary search on it.
constexpr std::array<int, 8> kLessonEnds{Guide_1210,  Guide_1300,  Guide_1610,  Guide_1700,
                                         Guide_11100, Guide_11250, Guide_11330, Guide_11440};

UserGuideInfo& saved() {
    return *AllDataMgr::getInst().curUserGuideInfo;
}

// Returns 0 when nothing in the stretch is left, so 0 cannot serve as a step id.
int firstToDo(Stretch stretch) {
    for (const GuideScript& step : guideScripts())
        if (step.id >= stretch.first && step.id <= stretch.last && !isComplete(step.id))
            return step.id;
    return 0;
}

void completeAll(Stretch stretch) {
    // The loop ends because each id it completes is passed over by the next search.
    while (const int id = firstToDo(stretch))
        saved().AddCompleteGuideID(id);
}

/// The player left between a step and its successor.
void completeSuccessorsOfCurrentMainStep() {
    if (!saved().IsExitMainGuide())
        return;
    const auto& table = ResourcesMgr::getInst().guideData;
    // Follows nextGuideId from the saved step and completes the rows after it, but not the saved
    // step itself.
    const GuideInfo* row = table.find(saved().curMainGuideId);
    // No chain is longer than the table, unless its rows run in a circle.
    for (std::size_t left = table.allLst.size(); row && row->nextGuideId != 0 && left > 0; --left)
        if ((row = table.find(row->nextGuideId)))
            saved().AddCompleteGuideID(row->id);
}

/// Whether the player has begun a chain. One that is only due waits for what opens it.
bool isUnderWay(Stretch chain) {
    return isComplete(chain.first) || chain.first == saved().curSelfGuideId;
}

void fillGaps(Stretch chain) {
    // A completed step implies those before it: with 1300 done and 1210 open, 1210 is completed as
    // well. The first step is skipped, as nothing precedes it.
    for (const GuideScript& step : guideScripts())
        if (step.id > chain.first && step.id <= chain.last && isComplete(step.id))
            completeAll({chain.first, step.id});
}

/// The step at which a chain goes on, or 0. A lesson that cannot is abandoned.
int resume(Stretch chain) {
    // Giving up a lesson moves the search to the next one: breaking off at 1400 completes the
    // steps up to 1610. A feature chain is a single lesson, so giving it up leaves 0.
    if (const GuideScript* next = findGuideScript(firstToDo(chain)); next && !next->isResumable())
        abandonLesson(next->id);
    return firstToDo(chain);
}

} // namespace

bool isComplete(int id) {
    return saved().IsCompleteGuide(id);
}

Shared<GuideInfo> rowToOpen(int id) {
    if (isComplete(id))
        return nullptr;
    // The save's copy takes precedence over the table's row.
    if (Shared<GuideInfo> own = saved().getGuideInfo(id))
        return own;
    const GuideInfo* row = ResourcesMgr::getInst().guideData.find(id);
    return row ? row->getCopyInfo() : nullptr;
}

void setCurrent(int id) {
    (id < kFirstFeatureId ? saved().curMainGuideId : saved().curSelfGuideId) = id;
}

void complete(int id) {
    saved().AddCompleteGuideID(id);
    setCurrent(id);
}

void abandonLesson(int id) {
    // Finds the first lesson end at or after the id: 1400 gives 1610, and 1300 gives itself. Past
    // the last end nothing happens.
    if (const auto* end = std::ranges::lower_bound(kLessonEnds, id); end != kLessonEnds.end()) {
        completeAll({id, *end});
        setCurrent(*end);
    }
}

int nextMainStep() {
    return firstToDo(kMainChain);
}

int stepNoUpgradeCanOpen() {
    if (!D_WaterDataCtrl::getInst().isTopWaterLv())
        return 0;
    // The order matters: the skills chain is offered after the reward step is complete.
    for (const int id : {Guide_11100, Guide_11200})
        if (!isComplete(id))
            return id;
    return 0;
}

std::vector<int> mend() {
    // The order counts. Completing successors can create gaps, and these must be filled before
    // resume looks for the first open step. The main chain's result is not needed here, as
    // nextMainStep finds it again.
    completeSuccessorsOfCurrentMainStep();
    fillGaps(kMainChain);
    resume(kMainChain);
    std::vector<int> brokenOff;
    for (const Stretch chain : kFeatureChains) {
        // Filling first completes the chain's opening step if a later one is done, so that the
        // chain counts as under way.
        fillGaps(chain);
        if (const int next = isUnderWay(chain) ? resume(chain) : 0)
            brokenOff.push_back(next);
    }
    return brokenOff;
}

} // namespace tess::GuideProgress
