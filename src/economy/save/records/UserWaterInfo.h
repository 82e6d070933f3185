#pragma once

#include "config/BigInt.h"
#include "config/Record.h"

#include <cstdint>
#include <vector>

namespace tess {

/// The water level, which sets what a tap earns.
struct UserWaterInfo {
    int waterLv = 1;
    std::vector<bool> rewardStack; ///< An entry for each reward not yet claimed; the back is the top.
    BigInt curRewardMutiply = 1;
    std::int64_t onlineClickCount = 0;
    std::int64_t totalEditTime = 0; ///< Seconds spent in the editor panel.

    TESS_RECORD(UserWaterInfo, waterLv, rewardStack, curRewardMutiply, onlineClickCount, totalEditTime)
};

} // namespace tess
