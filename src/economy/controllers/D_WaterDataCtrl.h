#pragma once

#include "economy/save/records/UserWaterInfo.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <vector>

namespace tess {

/// The water level, 1 to 2000, which sets the base of a tap's earning. Some levels leave a reward that doubles it for
/// good. Levels are bought through AllDataMgr.
class D_WaterDataCtrl : public Singleton<D_WaterDataCtrl> {
public:
    /// Recomputes the prices and the base.
    void UpdateAllNumAction();

    UserWaterInfo& userWaterInfo() const;
    int CurWaterLv() const { return userWaterInfo().waterLv; }
    /// At the top there is nothing left to buy, and every price is 0.
    bool isTopWaterLv() const { return levelsLeftOf(1) == 0; }

    const BigInt& CurUpgradeLevelPriceX1() const { return curUpgradeLevelPriceX1; }
    const BigInt& CurUpgradeLevelPriceX10() const { return curUpgradeLevelPriceX10; }
    const BigInt& CurUpgradeLevelPriceX100() const { return curUpgradeLevelPriceX100; }
    /// The price of that many levels, or of as many as are left.
    BigInt getUpgradeLevelPriceXn(int lv) const;
    /// Raises the level, which has been paid for.
    void onUpgradeWaterLvClick(int upgradeLv);

    const BigInt& CurClickEarningBase() const { return curClickEarningBase; }
    BigInt getBaseClickEarning(int addLv) const;

    /// An entry for each reward that waits to be claimed.
    const std::vector<bool>& RewardStack() const { return userWaterInfo().rewardStack; }
    const BigInt& CurMutiplyRewardStack() const { return userWaterInfo().curRewardMutiply; }
    /// The progress toward the next reward, 0 to 1.
    float CurRewardFillValue() const;
    /// Claims one reward; false when none waits.
    bool onRewardMutiplyClick();

    /// The player's own taps, for analytics.
    std::int64_t onlineClickCount() const { return userWaterInfo().onlineClickCount; }
    void recordOnlineClickCount() { ++userWaterInfo().onlineClickCount; }

private:
    void updateUpgradeLevelPrice();
    void updateClickEarning();
    int levelsLeftOf(int wanted) const;

    BigInt curUpgradeLevelPriceX1;
    BigInt curUpgradeLevelPriceX10;
    BigInt curUpgradeLevelPriceX100;
    BigInt curClickEarningBase = 1;
};

} // namespace tess
