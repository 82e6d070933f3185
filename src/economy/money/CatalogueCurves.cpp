#include "economy/money/AllMathfUtils.h"
#include "economy/money/BigUnit.h"
#include "economy/money/Growth.h"

#include <algorithm>
#include <array>

namespace tess::AllMathfUtils {
namespace {

constexpr int kTopFishCount = 200;
constexpr int kTopLandCount = 10;

BigInt landPrice(int start, std::int64_t earlyFactor, std::int64_t lateFactor, const BigInt& baseNum, int count) {
    const GrowthStretch stretches[]{{4, earlyFactor}, {kTopLandCount, lateFactor}};
    return start * growth(stretches, 0, std::clamp(count, 0, kTopLandCount)) * baseNum / 10;
}

/// What an ornament curve's product is divided by.
enum class Scale { One, Ten, HundredPerStep };

struct OrnamentCurve {
    int start;
    std::span<const GrowthStretch> stretches;
    Scale scale;

    int top() const { return stretches.back().last; }

    BigInt at(int groupIndex) const {
        const int k = std::clamp(groupIndex, 0, top());
        const BigInt divisor =
            scale == Scale::HundredPerStep ? power(100, k + 1) : BigInt(scale == Scale::Ten ? 10 : 1);
        return start * growth(stretches, 0, k) / divisor;
    }

    BigInt priceAt(int groupIndex) const {
        return groupIndex > top() ? BigUnit::getBigInteger(765, 10) : at(groupIndex);
    }
};

constexpr GrowthStretch kSmallPrice[]{{3, 550}, {6, 900}, {10, 2800}, {300, 18'500}};
constexpr GrowthStretch kMiddlePrice[]{{3, 8}, {6, 60}, {10, 360}, {300, 1280}};
constexpr GrowthStretch kBigPrice[]{{3, 16}, {6, 80}, {10, 338}, {300, 4260}};
constexpr GrowthStretch kHugePrice[]{{1, 800}, {3, 6400}, {200, 49'000}};

constexpr GrowthStretch kSmallEarning[]{{3, 250}, {6, 1000}, {10, 5000}, {300, 18'000}};
constexpr GrowthStretch kMiddleEarning[]{{3, 700}, {6, 5500}, {10, 15'600}, {300, 104'500}};
constexpr GrowthStretch kBigEarning[]{{3, 5200}, {6, 140'000}, {10, 1'602'500}, {300, 16'635'100}};
constexpr GrowthStretch kHugeEarning[]{{1, 32'000}, {3, 4'100'000'000}, {200, 510'000'000'000}};

/// Seven percentages, of which the index picks one. The seventh begins after `lastOfSixth`.
BigInt earningStep(const std::array<int, 7>& percents, int lastOfSixth, int groupIndex) {
    const std::array lastIndices{1, 3, 6, 10, 15, lastOfSixth};
    return percents.at(std::ranges::lower_bound(lastIndices, groupIndex) - lastIndices.begin());
}

} // namespace

BigInt getFishSalePrice(int fishCount) {
    static constexpr GrowthStretch kFromFifth[]{{8, 980}, {15, 1660}, {30, 2850}, {50, 5280}, {kTopFishCount, 9420}};
    const int n = std::min(fishCount, kTopFishCount);
    if (n <= 1)
        return 1;
    if (n <= 4)
        return 100 * power(380, n) / power(100, n);
    return 100 * 536 * growth(kFromFifth, 4, n) / power(100, n - 4);
}

BigInt getLandSalePrice_Small(const BigInt& baseNum, int count) {
    return landPrice(32, 14'000'000'000'000, 8'800'000'000'000, baseNum, count);
}

BigInt getLandSalePrice_Middle(const BigInt& baseNum, int count) {
    return landPrice(48, 16'000'000'000'000, 10'500'000'000'000, baseNum, count);
}

BigInt getLandSalePrice_Big(const BigInt& baseNum, int count) {
    return landPrice(56, 18'000'000'000'000, 13'200'000'000'000, baseNum, count);
}

BigInt getOrnamentPrice_Small(int groupIndex) {
    return OrnamentCurve{400, kSmallPrice, Scale::HundredPerStep}.priceAt(groupIndex);
}

BigInt getOrnamentPrice_Middle(int groupIndex) {
    return OrnamentCurve{44, kMiddlePrice, Scale::Ten}.priceAt(groupIndex);
}

BigInt getOrnamentPrice_Big(int groupIndex) {
    return OrnamentCurve{50, kBigPrice, Scale::Ten}.priceAt(groupIndex);
}

BigInt getOrnamentPrice_Huge(int groupIndex) {
    return OrnamentCurve{60, kHugePrice, Scale::One}.priceAt(groupIndex);
}

BigInt getOrnamentEarning_Small(int groupIndex) {
    return OrnamentCurve{110, kSmallEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning_Middle(int groupIndex) {
    return OrnamentCurve{200, kMiddleEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning_Big(int groupIndex) {
    return OrnamentCurve{250, kBigEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning_Huge(int groupIndex) {
    return OrnamentCurve{250, kHugeEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning2_Small(int groupIndex) {
    return earningStep({10, 15, 20, 25, 30, 35, 50}, 25, groupIndex);
}

BigInt getOrnamentEarning2_Middle(int groupIndex) {
    return earningStep({15, 25, 35, 45, 55, 75, 100}, 25, groupIndex);
}

BigInt getOrnamentEarning2_Big(int groupIndex) {
    return earningStep({20, 40, 60, 80, 100, 200, 300}, 20, groupIndex);
}

BigInt getOrnamentEarning2_Huge(int groupIndex) {
    return earningStep({50, 100, 150, 200, 300, 400, 500}, 20, groupIndex);
}

} // namespace tess::AllMathfUtils
