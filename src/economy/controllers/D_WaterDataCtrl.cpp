/*
 * Prices and raises the water level and claims the rewards that levels leave behind. The level,
 * the waiting rewards and their multiplier live in AllDataMgr's water record, while the prices and
 * the tap base are cached here and change only in UpdateAllNumAction. Pricing and raising share
 * levelsLeftOf, so both cover the same number of levels.
 */
#include "economy/controllers/D_WaterDataCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/Numbers.h"

namespace tess {

UserWaterInfo& D_WaterDataCtrl::userWaterInfo() const {
    return *AllDataMgr::getInst().curUserWaterInfo;
}

void D_WaterDataCtrl::UpdateAllNumAction() {
    updateUpgradeLevelPrice();
    updateClickEarning();
}

void D_WaterDataCtrl::updateUpgradeLevelPrice() {
    curUpgradeLevelPriceX1 = getUpgradeLevelPriceXn(1);
    curUpgradeLevelPriceX10 = getUpgradeLevelPriceXn(10);
    curUpgradeLevelPriceX100 = getUpgradeLevelPriceXn(100);
}

void D_WaterDataCtrl::updateClickEarning() {
    curClickEarningBase = getBaseClickEarning(0);
}

int D_WaterDataCtrl::levelsLeftOf(int wanted) const {
    // At level 1995 a wish for 10 gives 5; at the top, or for a negative wish, it gives 0.
    return std::max(0, std::min(wanted, AllMathfUtils::kTopWaterLv - std::max(CurWaterLv(), 0)));
}

BigInt D_WaterDataCtrl::getUpgradeLevelPriceXn(int lv) const {
    BigInt sum;
    // Sums the price of leaving each level, the target excluded: ten levels from 1995 add up 1995
    // to 1999.
    const int target = CurWaterLv() + levelsLeftOf(lv);
    for (int level = CurWaterLv(); level < target; ++level)
        sum += AllMathfUtils::getCurUpgradeWaterLv(level);
    return sum;
}

void D_WaterDataCtrl::onUpgradeWaterLvClick(int upgradeLv) {
    UserWaterInfo& water = userWaterInfo();
    // The level rises before the test, so each level reached is checked and one purchase can leave
    // several rewards.
    for (int left = levelsLeftOf(upgradeLv); left > 0; --left)
        if (AllMathfUtils::getRewardStack(++water.waterLv))
            water.rewardStack.push_back(true);
    announce(EventConst::onClickEarningUpdateEvent);
    announce(EventConst::onWaterLevelChangeEvent);
}

BigInt D_WaterDataCtrl::getBaseClickEarning(int addLv) const {
    return AllMathfUtils::getBaseClickEarning(saturatedSum(CurWaterLv(), addLv));
}

float D_WaterDataCtrl::CurRewardFillValue() const {
    return AllMathfUtils::getRewardFillValue(CurWaterLv());
}

bool D_WaterDataCtrl::onRewardMutiplyClick() {
    UserWaterInfo& water = userWaterInfo();
    if (water.rewardStack.empty())
        return false;
    water.rewardStack.pop_back();
    // Claims compound: three of them multiply the earning by 8.
    water.curRewardMutiply *= 2;
    announce(EventConst::onClickEarningUpdateEvent);
    return true;
}

} // namespace tess
