#pragma once

#include "config/BigInt.h"
#include "economy/rewards/RewardInfo.h"
#include "framework/seams/Seam.h"

#include <string>

namespace tess {

/// All that the rules ever put on the screen. As it stands it goes through the view manager; tests and tools that run
/// the economy without a screen plug in their own.
class EconomyScreen {
public:
    virtual ~EconomyScreen() = default;

    virtual void showToast(const std::string& text);
    virtual void showReward(const RewardInfo& reward);
    /// Credits the coins and shows them flying to a screen's counter.
    virtual void flyCoins(const BigInt& amount, RewardPanelType screen);
};

inline EconomyScreen& economyScreen() {
    return plugged<EconomyScreen>();
}

} // namespace tess
