/*
 * Pins how large amounts are shortened to text with a unit and how float factors are applied to
 * them; digits are cut, not rounded.
 */
#include "economy/money/BigUnit.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

using namespace BigUnit;

TEST(BigUnit, ShowsMoneyWithTwoUnroundedDecimalsAndAUnit) {
    // Letter pairs follow T: aa is 1000^5, ba comes 26 units later at 1000^31, and dz at 1000^108
    // is the last, so 1000^109 shows no unit.
    const std::pair<BigInt, const char*> cases[]{
        {0, "0.00"},
        {999, "999.00"},
        {1000, "1.00K"},
        {9999, "9.99K"},
        {999'999, "999.99K"},
        {getBigInteger(1, 4), "1.00T"},
        {getBigInteger(1, 4) + 1, "1.00T"},
        {123'456'789'012'345, "123.45T"},
        {getBigInteger(1, 5), "1.00aa"},
        {getBigInteger(20, 31), "20.00ba"},
        {getBigInteger(1, 109) - 1, "999.99dz"},
        {getBigInteger(1, 109), "1000000000"},
        {-123'456, "-123.45K"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(getUnitMorePointString(amount, 2), text);
}

TEST(BigUnit, HasShorterAndLongerForms) {
    EXPECT_EQ(getUnitString(1934), "1K");
    EXPECT_EQ(getUnitOnePointString(1234), "1.2K");
    EXPECT_EQ(getUnitOnePointString(1034), "1K");
    EXPECT_EQ(getUnitOnePointString(987), "987");
    EXPECT_EQ(getUnitSpaceString(123'456'789, 2), "123,456K");
    EXPECT_EQ(getUnitSpaceString(3'456'789, 3), "3,456,789");
}

TEST(BigUnit, CutsFactorsInSinglePrecision) {
    // The factor itself is cut to three decimals, 1.2345 to 1.234. The float 1.05F lies just under
    // 1.05, so 100 times it gives 104.
    EXPECT_EQ(getBigIntegerByFloat(1.2345F, 2), 1'234'000);
    EXPECT_EQ(timesFactor(999, 1.5F), 1498);
    EXPECT_EQ(timesFactor(100, 1.05F), 104);
    EXPECT_EQ(timesFactor(100, std::numeric_limits<float>::quiet_NaN()), 0);
}

} // namespace
} // namespace tess
