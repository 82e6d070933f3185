/*
 * Finds the current stage from the claimed flags and measures prosperity against it; the results
 * are kept until the next update, so they need refreshing whenever prosperity changes.
 */
#include "economy/controllers/D_ProsperityDataCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Lists.h"
#include "platform/Log.h"

namespace tess {
namespace {

constexpr int kLastEarlyStageId = 3;

std::int64_t endOf(const UserProsperityInfo& stage) {
    return stage.curProsperityInfo->finishValue;
}

} // namespace

void D_ProsperityDataCtrl::updateStageProsperity() {
    const auto& stages = AllDataMgr::getInst().curUserProsperityInfoLst;
    if (stages.empty())
        return;
    const std::int64_t prosperity = AllDataMgr::getInst().CurUserProsperity();

    // Stopping before the last element makes the last stage the result when all others are
    // claimed.
    const auto current =
        std::find_if(stages.begin(), stages.end() - 1, [](const auto& stage) { return !stage->isGetReward; });
    const std::int64_t start = current == stages.begin() ? 0 : endOf(**(current - 1));
    curStageProsperityInfo = *current;
    curStageProsperityDuration = endOf(**current) - start;
    // With ends at 100 and 250, the first claimed and a prosperity of 180, this is 80 of 150.
    curStageProsperityValue = std::min(prosperity - start, curStageProsperityDuration);

    const auto ahead = firstOf(stages, [&](const UserProsperityInfo& stage) { return prosperity < endOf(stage); });
    curStageMaxValue = endOf(ahead ? *ahead : *stages.back());
    log::info(">>>>>>>>>>{}>>>>>>>>>>>>>>>>>>>{}", curStageProsperityValue, curStageProsperityDuration);
}

bool D_ProsperityDataCtrl::onStageRewardClick(UserProsperityInfo& info) {
    if (info.isGetReward)
        return false;
    // Set before the update, which looks for the first unclaimed stage and would otherwise find
    // this one again.
    info.isGetReward = true;
    log::info("》》》》》》》》》》》》》》》》获得繁荣度奖励");
    updateStageProsperity();
    return true;
}

bool D_ProsperityDataCtrl::isMS_FingerTips() const {
    // The null test covers the time before the first update.
    return curStageProsperityInfo && curStageProsperityInfo->curProsperityInfo->id <= kLastEarlyStageId &&
           curStageProsperityValue >= curStageProsperityDuration;
}

} // namespace tess
