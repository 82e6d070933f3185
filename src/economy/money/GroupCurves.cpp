/*
 * Computes the price and earning of group slots and of group levels. Each result multiplies a
 * start by its growths and divides by the matching power of 100 or 1000 at the end, so the
 * exponent must follow the number of scaled factors.
 */
#include "economy/money/AllMathfUtils.h"
#include "economy/money/CurveParameters.h"
#include "economy/money/Growth.h"

#include <algorithm>

namespace tess::AllMathfUtils {
namespace {

constexpr int kTopSlotIndex = 250;

// Slots grow in hundredths, levels in thousandths.
constexpr GrowthStretch kSlotPriceFromTenth[]{
    {20, OGPV_param_3_1}, {50, OGPV_param_4_1}, {100, OGPV_param_5_1}, {kTopSlotIndex, OGPV_param_6_1}};
constexpr GrowthStretch kSlotEarningFrom21st[]{
    {50, OGEV_param_3_1}, {100, OGEV_param_4_1}, {kTopSlotIndex, OGEV_param_5_1}};
constexpr GrowthStretch kLevelPrice[]{{20, UOGP_param_1_1},  {50, UOGP_param_2_1},  {100, UOGP_param_3_1},
                                      {200, UOGP_param_4_1}, {400, UOGP_param_5_1}, {kTopGroupLv, UOGP_param_6_1}};
constexpr GrowthStretch kLevelEarning[]{{20, UOGE_param_1_1},  {50, UOGE_param_2_1},  {100, UOGE_param_3_1},
                                        {200, UOGE_param_4_1}, {400, UOGE_param_5_1}, {kTopGroupLv, UOGE_param_6_1}};

BigInt levelValue(std::int64_t start, std::span<const GrowthStretch> stretches, int lv) {
    const int level = std::clamp(lv, 1, kTopGroupLv);
    // The start is in thousandths too, so level - 1 growths need a divisor of 1000^level. A level
    // 1 price is 12,000 / 1000 = 12, and level 2 is 15.84, cut to 15.
    return start * growth(stretches, 1, level) / power(1000, level);
}

} // namespace

BigInt getOrnamentGroupPriceValue(int index) {
    const int k = std::min(index, kTopSlotIndex);
    if (k <= 2)
        return OGPV_param_1_1;
    // The third slot costs 25 x 2.2 = 55.
    if (k <= 9)
        return OGPV_param_2_1 * power(OGPV_param_2_2, k - 2) / power(100, k - 2);
    // Eight growths of 2.2 and k - 9 later ones make k - 1 hundredths. Slot 9 has only seven of
    // 2.2, so slot 10 rises by 2.2 x 1.93.
    return OGPV_param_2_1 * power(OGPV_param_2_2, 8) * growth(kSlotPriceFromTenth, 9, k) / power(100, k - 1);
}

BigInt getOrnamentGroupEarningValue(int index) {
    const int k = std::clamp(index, 1, kTopSlotIndex);
    if (k <= 5)
        return OGEV_param_1_1 * power(OGEV_param_1_2, k - 1) / power(100, k);
    if (k <= 20)
        return OGEV_param_1_1 * power(OGEV_param_1_2, 5) * power(OGEV_param_2_1, k - 5) / power(100, k + 1);
    // Only fourteen growths of 1.65 are kept, though slot 20 has fifteen, so slot 21 rises by just
    // 1.80 / 1.65. Changing that count would also shift the divisor's exponent.
    return OGEV_param_1_1 * power(OGEV_param_1_2, 5) * power(OGEV_param_2_1, 14) * growth(kSlotEarningFrom21st, 20, k) /
           power(100, k);
}

BigInt getUpgradeOrnamentGroupPrice(int lv) {
    return levelValue(UOGP_param_Default, kLevelPrice, lv);
}

BigInt getUpgradeOrnamentGroupEarning(int lv) {
    return levelValue(UOGE_param_Default, kLevelEarning, lv);
}

} // namespace tess::AllMathfUtils
