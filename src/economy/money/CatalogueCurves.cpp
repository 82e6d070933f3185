/*
 * Computes the prices of fish, lands and catalogue ornaments, and the ornaments' earnings. Most
 * values are a start times a product of whole-number growths, where each stretch names the last
 * index its growth applies to. The scale is divided out once, after all multiplication, because
 * cutting at every step would change the results. The percent steps of getOrnamentEarning2 are
 * looked up instead.
 */
#include "economy/money/AllMathfUtils.h"
#include "economy/money/BigUnit.h"
#include "economy/money/CurveParameters.h"
#include "economy/money/Growth.h"

#include <algorithm>
#include <array>

namespace tess::AllMathfUtils {
namespace {

constexpr int kTopFishCount = 200;
constexpr int kTopLandCount = 10;

BigInt landPrice(int start, std::int64_t earlyFactor, std::int64_t lateFactor, const BigInt& baseNum, int count) {
    // The early factor covers the first four lands owned and the late one the fifth to the tenth.
    // With none owned the product is 1, so a start of 32 gives 3.2 times baseNum.
    const GrowthStretch stretches[]{{4, earlyFactor}, {kTopLandCount, lateFactor}};
    return start * growth(stretches, 0, std::clamp(count, 0, kTopLandCount)) * baseNum / 10;
}

/// What an ornament curve's product is divided by.
enum class Scale { One, Ten, HundredPerStep };

// A start, its stretches and their scale, built on the spot for each call. The span does not own
// the stretches, so they must outlive the curve, as the constant arrays below do.
struct OrnamentCurve {
    std::int64_t start;
    std::span<const GrowthStretch> stretches;
    Scale scale;

    // The end of the last stretch is the curve's range, so extending that stretch also moves the
    // clamp and the flat price.
    int top() const { return stretches.back().last; }

    BigInt at(int groupIndex) const {
        const int k = std::clamp(groupIndex, 0, top());
        // The power is k + 1 because the start is scaled as well as the k growths. For the small
        // price, index 0 is 400 / 100 = 4 and index 1 is 400 x 550 / 10,000 = 22.
        const BigInt divisor =
            scale == Scale::HundredPerStep ? power(100, k + 1) : BigInt(scale == Scale::Ten ? 10 : 1);
        return start * growth(stretches, 0, k) / divisor;
    }

    BigInt priceAt(int groupIndex) const {
        // Past the top a price becomes flat, 765 x 1000^10, while earnings call at() directly and
        // stay at their last value. For a curve ending at 300, index 300 is still on the curve and
        // 301 is flat.
        return groupIndex > top() ? BigUnit::getBigInteger(765, 10) : at(groupIndex);
    }
};

constexpr GrowthStretch kSmallPrice[]{
    {3, OPS_param_1_1}, {6, OPS_param_2_1}, {10, OPS_param_3_1}, {300, OPS_param_4_1}};
constexpr GrowthStretch kMiddlePrice[]{
    {3, OPM_param_1_1}, {6, OPM_param_2_1}, {10, OPM_param_3_1}, {300, OPM_param_4_1}};
constexpr GrowthStretch kBigPrice[]{{3, OPB_param_1_1}, {6, OPB_param_2_1}, {10, OPB_param_3_1}, {300, OPB_param_4_1}};
// The first growth applies to index 1 alone, the second to 2 and 3, and the third from 4 on.
constexpr GrowthStretch kHugePrice[]{{1, OPH_param_1_1}, {3, OPH_param_2_1}, {200, OPH_param_3_1}};

constexpr GrowthStretch kSmallEarning[]{
    {3, OES_param_1_1}, {6, OES_param_2_1}, {10, OES_param_3_1}, {300, OES_param_4_1}};
constexpr GrowthStretch kMiddleEarning[]{
    {3, OEM_param_1_1}, {6, OEM_param_2_1}, {10, OEM_param_3_1}, {300, OEM_param_4_1}};
constexpr GrowthStretch kBigEarning[]{
    {3, OEB_param_1_1}, {6, OEB_param_2_1}, {10, OEB_param_3_1}, {300, OEB_param_4_1}};
constexpr GrowthStretch kHugeEarning[]{{1, OEH_param_1_1}, {3, OEH_param_2_1}, {200, OEH_param_3_1}};

// The seven percents of the earning steps of each size.
using EarningSteps = std::array<std::int64_t, 7>;
constexpr EarningSteps kSmallSteps{OE2S_param_1, OE2S_param_2, OE2S_param_3, OE2S_param_4,
                                   OE2S_param_5, OE2S_param_6, OE2S_param_7};
constexpr EarningSteps kMiddleSteps{OE2M_param_1, OE2M_param_2, OE2M_param_3, OE2M_param_4,
                                    OE2M_param_5, OE2M_param_6, OE2M_param_7};
constexpr EarningSteps kBigSteps{OE2B_param_1, OE2B_param_2, OE2B_param_3, OE2B_param_4,
                                 OE2B_param_5, OE2B_param_6, OE2B_param_7};
constexpr EarningSteps kHugeSteps{OE2H_param_1, OE2H_param_2, OE2H_param_3, OE2H_param_4,
                                  OE2H_param_5, OE2H_param_6, OE2H_param_7};

/// Seven percentages, of which the index picks one. The seventh begins after `lastOfSixth`.
BigInt earningStep(const EarningSteps& percents, int lastOfSixth, int groupIndex) {
    // The bounds must stay in ascending order for the binary search, so lastOfSixth may not be
    // below 15.
    const std::array lastIndices{1, 3, 6, 10, 15, lastOfSixth};
    // Finds the first bound not below the index. Index 7 stops at 10, the fourth bound, and takes
    // the fourth percent. An index beyond all six bounds lands on position 6, the seventh percent,
    // so at() stays in range.
    return percents.at(std::ranges::lower_bound(lastIndices, groupIndex) - lastIndices.begin());
}

} // namespace

BigInt getFishSalePrice(int fishCount) {
    static constexpr GrowthStretch kFromFifth[]{{8, FSP_param_3_1},
                                                {15, FSP_param_4_1},
                                                {30, FSP_param_5_1},
                                                {50, FSP_param_6_1},
                                                {kTopFishCount, FSP_param_7_1}};
    // Only the upper end is clamped here, since the next test catches 1 and everything below it.
    const int n = std::min(fishCount, kTopFishCount);
    if (n <= 1)
        return FSP_param_Default3;
    // The second fish costs 100 x 380^2 / 100^2 = 1444 and the fourth 20,851, its fraction cut.
    if (n <= 4)
        return FSP_param_Default1 * power(FSP_param_2_1, n) / power(100, n);
    // From the fifth fish on the curve restarts from 100 x 536 rather than from the fourth price,
    // so only n - 4 growths are scaled out. The fifth costs 53,600 x 980 / 100 = 525,280.
    return FSP_param_Default1 * FSP_param_Default2 * growth(kFromFifth, 4, n) / power(100, n - 4);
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
    return OrnamentCurve{OPS_Default, kSmallPrice, Scale::HundredPerStep}.priceAt(groupIndex);
}

BigInt getOrnamentPrice_Middle(int groupIndex) {
    // The growths here are whole factors, so only the start's tenths are divided out: index 1 is
    // 44 x 8 / 10, cut to 35.
    return OrnamentCurve{OPM_Default, kMiddlePrice, Scale::Ten}.priceAt(groupIndex);
}

BigInt getOrnamentPrice_Big(int groupIndex) {
    return OrnamentCurve{OPB_Default, kBigPrice, Scale::Ten}.priceAt(groupIndex);
}

BigInt getOrnamentPrice_Huge(int groupIndex) {
    return OrnamentCurve{OPH_Default, kHugePrice, Scale::One}.priceAt(groupIndex);
}

BigInt getOrnamentEarning_Small(int groupIndex) {
    return OrnamentCurve{OES_param_Default, kSmallEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning_Middle(int groupIndex) {
    return OrnamentCurve{OEM_param_Default, kMiddleEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning_Big(int groupIndex) {
    return OrnamentCurve{OEB_param_Default, kBigEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning_Huge(int groupIndex) {
    return OrnamentCurve{OEH_param_Default, kHugeEarning, Scale::HundredPerStep}.at(groupIndex);
}

BigInt getOrnamentEarning2_Small(int groupIndex) {
    return earningStep(kSmallSteps, 25, groupIndex);
}

BigInt getOrnamentEarning2_Middle(int groupIndex) {
    return earningStep(kMiddleSteps, 25, groupIndex);
}

BigInt getOrnamentEarning2_Big(int groupIndex) {
    // The seventh percent begins at 21 for the big and huge sizes, but at 26 for the small and
    // middle ones.
    return earningStep(kBigSteps, 20, groupIndex);
}

BigInt getOrnamentEarning2_Huge(int groupIndex) {
    return earningStep(kHugeSteps, 20, groupIndex);
}

} // namespace tess::AllMathfUtils
