#pragma once

#include "config/BigInt.h"

#include <cstdint>

/// The growth curves: what a count or a level costs and earns, before the factors of the tables.
///
/// The values are the game's balance and are exact to the last digit, seams and dips included: saves and servers
/// hold amounts made from them. An argument outside a curve's range counts as the nearest end of the range, so that
/// nothing past the top is free or earns less. Only the catalogue ornaments have a flat price of their own up there.
/// Most curves are made of the named whole numbers in CurveParameters.h.
namespace tess::AllMathfUtils {

/// Seconds until a free fish is offered for an ad, and seconds the offer stands; the same for a group ornament.
inline constexpr float Fish_AdsShowTime = 120;
inline constexpr float Fish_AdsCanelTime = 60;
inline constexpr float OrnamentGroup_AdsShowTime = 180;
inline constexpr float OrnamentGroup_AdsCanelTime = 30;

/// A default multiplier for fish, which no curve reads.
inline constexpr std::int64_t defaultFishAddMultiply = 12;

inline constexpr int kTopWaterLv = 2000;
inline constexpr int kTopGroupLv = 800;

/// The coins of a new game.
inline BigInt UserDefalutEarning() {
    return 0;
}

/// The price of the fishCount-th fish, 1 to 200.
BigInt getFishSalePrice(int fishCount);

/// Ten times the price of a land of which `count`, 0 to 10, are owned.
BigInt getLandSalePrice_Small(const BigInt& baseNum, int count);
BigInt getLandSalePrice_Middle(const BigInt& baseNum, int count);
BigInt getLandSalePrice_Big(const BigInt& baseNum, int count);

/// The price of the groupIndex-th catalogue ornament of a kind, in percent of its base price.
BigInt getOrnamentPrice_Small(int groupIndex);
BigInt getOrnamentPrice_Middle(int groupIndex);
BigInt getOrnamentPrice_Big(int groupIndex);
BigInt getOrnamentPrice_Huge(int groupIndex);

/// An earning that grows like the price, 0 to 300 (huge: 200). The game uses the steps below instead.
BigInt getOrnamentEarning_Small(int groupIndex);
BigInt getOrnamentEarning_Middle(int groupIndex);
BigInt getOrnamentEarning_Big(int groupIndex);
BigInt getOrnamentEarning_Huge(int groupIndex);

/// The percent that the groupIndex-th catalogue ornament of a kind, 1 to 50, adds to every group slot's earning.
BigInt getOrnamentEarning2_Small(int groupIndex);
BigInt getOrnamentEarning2_Middle(int groupIndex);
BigInt getOrnamentEarning2_Big(int groupIndex);
BigInt getOrnamentEarning2_Huge(int groupIndex);

/// The price and the coins a second of a group slot, by its index over all groups, 1 to 250.
BigInt getOrnamentGroupPriceValue(int index);
BigInt getOrnamentGroupEarningValue(int index);

/// The price of leaving a group level, 1 to 800, and the coins of one accrual step at it.
BigInt getUpgradeOrnamentGroupPrice(int lv);
BigInt getUpgradeOrnamentGroupEarning(int lv);

/// The price of leaving a water level, 1 to 2000, and the coins of one tap at it.
BigInt getCurUpgradeWaterLv(int cacheLv);
BigInt getBaseClickEarning(int curLv);

/// Whether reaching a water level earns a reward.
bool getRewardStack(int curLv);

/// The progress, 0 to 1, from the last reward level to the next.
float getRewardFillValue(int curLv);

} // namespace tess::AllMathfUtils
