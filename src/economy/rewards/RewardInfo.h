#pragma once

#include "config/Dictionary.h"
#include "framework/seams/RewardFlight.h"

namespace tess {

/// A bundle of items on its way to the player, and the open data of "ShopRewardPopout".
struct RewardInfo {
    Dictionary<int, int> curKnapsackIdsDic; ///< Item id to count.
    RewardPanelType rewardPanelType = RewardPanelType::None;
};

} // namespace tess
