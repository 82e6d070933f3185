#pragma once

#include "economy/save/records/UserProsperityInfo.h"
#include "framework/Singleton.h"

#include <cstdint>

namespace tess {

/// Where the player's prosperity stands among its stages, each of which pays a reward once.
class D_ProsperityDataCtrl : public Singleton<D_ProsperityDataCtrl> {
public:
    void updateAllNumAction() { updateStageProsperity(); }
    void updateStageProsperity();

    /// The first stage that is not claimed, or the last. Null only if there are no stages.
    const Shared<UserProsperityInfo>& CurStageProsperityInfo() const { return curStageProsperityInfo; }
    /// The width of that stage.
    std::int64_t CurStageProsperityDuration() const { return curStageProsperityDuration; }
    /// The progress within it: at most its width, and below 0 when sales have undone an earlier stage.
    std::int64_t CurStageProsperityValue() const { return curStageProsperityValue; }
    /// The end of the first stage that is not reached, claimed or not.
    std::int64_t CurStageMaxValue() const { return curStageMaxValue; }

    /// Marks a stage as claimed; false if it was. The caller checks the prosperity and grants the reward.
    bool onStageRewardClick(UserProsperityInfo& info);

    /// Whether one of the first three stages is complete and waits to be claimed.
    bool isMS_FingerTips() const;

private:
    Shared<UserProsperityInfo> curStageProsperityInfo;
    std::int64_t curStageProsperityDuration = 0;
    std::int64_t curStageProsperityValue = 0;
    std::int64_t curStageMaxValue = 0;
};

} // namespace tess
