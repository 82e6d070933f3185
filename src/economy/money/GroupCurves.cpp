#include "economy/money/AllMathfUtils.h"
#include "economy/money/Growth.h"

#include <algorithm>

namespace tess::AllMathfUtils {
namespace {

constexpr int kTopSlotIndex = 250;

// Slots grow in hundredths, levels in thousandths.
constexpr GrowthStretch kSlotPriceFromTenth[]{{20, 193}, {50, 185}, {100, 203}, {kTopSlotIndex, 208}};
constexpr GrowthStretch kSlotEarningFrom21st[]{{50, 180}, {100, 178}, {kTopSlotIndex, 175}};
constexpr GrowthStretch kLevelPrice[]{{20, 1320},  {50, 1220},  {100, 1180},
                                      {200, 1120}, {400, 1105}, {kTopGroupLv, 1100}};
constexpr GrowthStretch kLevelEarning[]{{20, 1300},  {50, 1220},  {100, 1185},
                                        {200, 1120}, {400, 1105}, {kTopGroupLv, 1098}};

BigInt levelValue(int start, std::span<const GrowthStretch> stretches, int lv) {
    const int level = std::clamp(lv, 1, kTopGroupLv);
    return start * growth(stretches, 1, level) / power(1000, level);
}

} // namespace

BigInt getOrnamentGroupPriceValue(int index) {
    const int k = std::min(index, kTopSlotIndex);
    if (k <= 2)
        return 1;
    if (k <= 9)
        return 25 * power(220, k - 2) / power(100, k - 2);
    return 25 * power(220, 8) * growth(kSlotPriceFromTenth, 9, k) / power(100, k - 1);
}

BigInt getOrnamentGroupEarningValue(int index) {
    const int k = std::clamp(index, 1, kTopSlotIndex);
    if (k <= 5)
        return 110 * power(180, k - 1) / power(100, k);
    if (k <= 20)
        return 110 * power(180, 5) * power(165, k - 5) / power(100, k + 1);
    return 110 * power(180, 5) * power(165, 14) * growth(kSlotEarningFrom21st, 20, k) / power(100, k);
}

BigInt getUpgradeOrnamentGroupPrice(int lv) {
    return levelValue(12'000, kLevelPrice, lv);
}

BigInt getUpgradeOrnamentGroupEarning(int lv) {
    return levelValue(25'000, kLevelEarning, lv);
}

} // namespace tess::AllMathfUtils
