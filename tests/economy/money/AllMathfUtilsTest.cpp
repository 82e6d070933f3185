/*
 * Checks the integer price and earning curves from several sides. kCurves lists functions with
 * their ranges, and two tests walk it: one folds a whole range into a checksum, the other asks for
 * values past the top. The CurvePoint lists compare single values, written out or rebuilt from the
 * named parameters, so a failure there shows which piece moved. Land prices take two arguments and
 * therefore stand outside the table.
 */
#include "economy/money/AllMathfUtils.h"

#include "economy/money/BigUnit.h"
#include "economy/money/CurveParameters.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tess {
namespace {

using namespace AllMathfUtils;

// Both first and top are included in the sum. The curve must also stay flat from top onwards, so
// extending a curve means changing top and checksum together.
struct Curve {
    const char* name;
    BigInt (*at)(int);
    int first;
    int top;
    /// The sum of n x value(n) over the range, modulo a prime, worked out apart from this code.
    int checksum;
};

// Takes the label and the function from one word, so the name in a failure message cannot drift
// from the function called.
#define CURVE(name) #name, name
const Curve kCurves[]{
    {CURVE(getFishSalePrice), 1, 200, 758967859},
    {CURVE(getOrnamentPrice_Small), 0, 301, 543659549},
    {CURVE(getOrnamentPrice_Middle), 0, 301, 851555569},
    {CURVE(getOrnamentPrice_Big), 0, 301, 224934511},
    {CURVE(getOrnamentPrice_Huge), 0, 201, 894380933},
    {CURVE(getOrnamentEarning_Small), 0, 300, 382549314},
    {CURVE(getOrnamentEarning_Middle), 0, 300, 932208403},
    {CURVE(getOrnamentEarning_Big), 0, 300, 153315741},
    {CURVE(getOrnamentEarning_Huge), 0, 200, 79337072},
    {CURVE(getOrnamentEarning2_Small), 1, 50, 57860},
    {CURVE(getOrnamentEarning2_Middle), 1, 50, 116145},
    {CURVE(getOrnamentEarning2_Big), 1, 50, 347840},
    {CURVE(getOrnamentEarning2_Huge), 1, 50, 597600},
    {CURVE(getOrnamentGroupPriceValue), 1, 250, 295004663},
    {CURVE(getOrnamentGroupEarningValue), 1, 250, 480445407},
    {CURVE(getUpgradeOrnamentGroupPrice), 1, 800, 402245850},
    {CURVE(getUpgradeOrnamentGroupEarning), 1, 800, 699272708},
    {CURVE(getCurUpgradeWaterLv), 1, 2000, 287899103},
    {CURVE(getBaseClickEarning), 1, 2000, 243701004},
};
#undef CURVE

struct CurvePoint {
    BigInt (*at)(int);
    int n;
    std::int64_t value;
};

TEST(Curves, KeepEveryDigitOfEveryValue) {
    for (const Curve& curve : kCurves) {
        // Weighting by n makes the order count: values 3 and 5 at n = 1 and 2 give 13 and swapped
        // give 11, while a plain sum gives 8 both ways. The BigInt holds the full sum, which is
        // reduced once at the end.
        BigInt sum;
        for (int n = curve.first; n <= curve.top; ++n)
            sum += n * curve.at(n);
        EXPECT_EQ(BigInt(sum % 1'000'000'007), curve.checksum) << curve.name;
    }
}

TEST(Curves, KeepTheirSeamsAndDips) {
    // Curves may fall where a new piece begins: the water price drops from 1109 at 19 to 416 at
    // 20. From 308 to 309 it exactly doubles. Code that assumes rising values would not hold here.
    const CurvePoint cases[]{
        {getFishSalePrice, 4, 20'851},
        {getFishSalePrice, 5, 525'280},
        {getCurUpgradeWaterLv, 19, 1109},
        {getCurUpgradeWaterLv, 20, 416},
        {getCurUpgradeWaterLv, 300, 3'937'781'441'101'824},
        {getCurUpgradeWaterLv, 308, 3'658'898'635'984'440},
        {getCurUpgradeWaterLv, 309, 7'317'797'271'968'880},
        {getBaseClickEarning, 100, 1029},
        {getBaseClickEarning, 101, 1154},
        {getOrnamentGroupPriceValue, 9, 6235},
        {getOrnamentGroupPriceValue, 10, 26'477},
        {getOrnamentGroupEarningValue, 5, 11},
        {getOrnamentGroupEarningValue, 6, 34},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.at(test.n), test.value) << test.n;
}

TEST(Curves, PutEachNamedParameterInItsPiece) {
    // The scaled factors are multiplied first and divided once, so no digits are cut early. The
    // divisor follows the number of factors: getOrnamentGroupEarningValue(5) has five in
    // hundredths, hence 100^5 = 10'000'000'000.
    const CurvePoint cases[]{
        {getFishSalePrice, 1, FSP_param_Default3},
        {getFishSalePrice, 2, FSP_param_Default1 * FSP_param_2_1 * FSP_param_2_1 / (100 * 100)},
        {getFishSalePrice, 5, FSP_param_Default1 * FSP_param_Default2 * FSP_param_3_1 / 100},
        {getOrnamentPrice_Small, 1, OPS_Default * OPS_param_1_1 / (100 * 100)},
        {getOrnamentPrice_Middle, 1, OPM_Default * OPM_param_1_1 / 10},
        {getOrnamentPrice_Big, 1, OPB_Default * OPB_param_1_1 / 10},
        {getOrnamentPrice_Huge, 2, OPH_Default * OPH_param_1_1 * OPH_param_2_1},
        {getOrnamentEarning_Middle, 1, OEM_param_Default * OEM_param_1_1 / (100 * 100)},
        {getOrnamentEarning_Huge, 2, OEH_param_Default * OEH_param_1_1 * OEH_param_2_1 / (100 * 100 * 100)},
        {getOrnamentEarning2_Small, 21, OE2S_param_6},
        {getOrnamentEarning2_Big, 21, OE2B_param_7},
        {getOrnamentGroupPriceValue, 2, OGPV_param_1_1},
        {getOrnamentGroupPriceValue, 3, OGPV_param_2_1 * OGPV_param_2_2 / 100},
        {getOrnamentGroupEarningValue, 5,
         OGEV_param_1_1 * OGEV_param_1_2 * OGEV_param_1_2 * OGEV_param_1_2 * OGEV_param_1_2 / 10'000'000'000},
        {getUpgradeOrnamentGroupPrice, 2, UOGP_param_Default * UOGP_param_1_1 / (1000 * 1000)},
        {getUpgradeOrnamentGroupEarning, 2, UOGE_param_Default * UOGE_param_1_1 / (1000 * 1000)},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.at(test.n), test.value) << test.n;
}

TEST(Curves, StayAtTheirTopValueBeyondIt) {
    for (const Curve& curve : kCurves) {
        EXPECT_EQ(curve.at(curve.top + 1), curve.at(curve.top)) << curve.name;
        // The largest int shows that the limit also holds where n + 1 would overflow.
        EXPECT_EQ(curve.at(std::numeric_limits<int>::max()), curve.at(curve.top)) << curve.name;
    }
    EXPECT_EQ(getLandSalePrice_Big(7, 11), getLandSalePrice_Big(7, 10));
}

TEST(Curves, PriceALandByItsSizeAndCopies) {
    EXPECT_EQ(getLandSalePrice_Small(5'000'000, 0), 16'000'000);
    EXPECT_EQ(getLandSalePrice_Middle(10, 1), 48 * BigUnit::getBigInteger(16, 4));
    EXPECT_EQ(getLandSalePrice_Big(10, 5), BigUnit::getBigInteger(56 * 18 * 18 * 18 * 18, 19) * 13'200);
}

TEST(Curves, RewardWaterLevelsInAWideningRhythm) {
    std::vector<int> rewarded;
    for (int level = 1; level <= kTopWaterLv; ++level)
        if (getRewardStack(level))
            rewarded.push_back(level);
    // The first seven levels show the gaps widening from 10 to 20 to 25, and the total pins the
    // rest of the list.
    EXPECT_EQ(std::vector(rewarded.begin(), rewarded.begin() + 7), (std::vector{10, 20, 40, 60, 80, 100, 125}));
    EXPECT_EQ(std::accumulate(rewarded.begin(), rewarded.end(), 0), 46'660);

    // The fill starts again after a reward level and rises in steps: 21 still reads 0, while 22,
    // two of the twenty levels from 20 to 40, reads 0.1.
    for (const int empty : {1, 20, 21, 430, 431})
        EXPECT_EQ(getRewardFillValue(empty), 0) << empty;
    EXPECT_FLOAT_EQ(getRewardFillValue(22), 0.1F);
    EXPECT_FLOAT_EQ(getRewardFillValue(720), 0.5F);
}

} // namespace
} // namespace tess
