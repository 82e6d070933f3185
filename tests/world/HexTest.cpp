/*
 * Checks the hex grid's conversions, rounding, shapes and text. Valid cells have three coordinates
 * that add up to 0, and the order of cells in a shape is part of what is checked.
 */
#include "world/hex/HexTools.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using namespace HexTools;
using testing::ElementsAre;

TEST(Hex, FindsTheCellOfAPointAtAnyHeight) {
    // At size 0.25 columns are 0.375 apart and rows 0.433, half a row being 0.2165. The height y
    // has no effect.
    const std::pair<Vec3, Hex> cases[] = {
        {{0.375F, 0, 0.2165F}, {1, -1, 0}},
        {{0.375F, 7, -0.2165F}, {1, 0, -1}},
        {{0, -7, 0.433F}, {0, -1, 1}},
        {{0.75F, 0, 0}, {2, -1, -1}},
    };
    for (const auto& [point, hex] : cases)
        EXPECT_EQ(ToHex(point, 0.25F, HexType::Odd_q), hex) << hex.ToString();
}

TEST(Hex, RoundsHalvesToEven) {
    EXPECT_EQ(RoundHex(0.5F, -0.5F, 0), Hex::zero());
    EXPECT_EQ(RoundHex(1.5F, -1.5F, 0), (Hex{2, -2, 0}));
    // Plain rounding gives (0, 0, -1), which adds up to -1. The first coordinate moved furthest,
    // by 0.45, so it is derived from the others: 1.
    EXPECT_EQ(RoundHex(0.45F, 0.3F, -0.75F), (Hex{1, 0, -1}));
}

TEST(Hex, ConvertsThereAndBackInEveryLayout) {
    for (const HexType type : {HexType::Odd_r, HexType::Even_r, HexType::Odd_q, HexType::Even_q})
        for (const Hex hex : Range(Hex::zero(), 4)) {
            EXPECT_EQ(ToHex(ToNet(hex, type), type), hex);
            EXPECT_EQ(ToHex(ToPixel(hex, 0.25F, type), 0.25F, type), hex);
        }
    // Negative odd columns round down: row 0 + (-1 - 1) / 2 = -1.
    EXPECT_EQ(ToNet({-1, 1, 0}, HexType::Odd_q), (NetHex{-1, -1}));
    EXPECT_EQ(ToNet({0, -1, 1}, HexType::Even_r), (NetHex{1, 1}));
}

TEST(Hex, DrawsRangesRingsAndLines) {
    const Hex centre{2, -1, -1};
    // 1 + 6 + 12 + 18 cells.
    EXPECT_EQ(Range(centre, 3).size(), 37U);
    EXPECT_EQ(Range(centre, 1).front(), centre + Hex::LBottom());
    EXPECT_THAT(Ring(centre, 1) - centre,
                ElementsAre(Hex::LBottom(), Hex::Left(), Hex::LTop(), Hex::RTop(), Hex::Right(), Hex::RBottom()));
    EXPECT_THAT(LineTo(centre, centre), ElementsAre(centre));
    EXPECT_THAT(LineTo(Hex::Left(), Hex::Right()), ElementsAre(Hex::Left(), Hex::zero(), Hex::Right()));
    // (1, 0, 0) adds up to 1, so it is no cell.
    const Hex beyond = Hex::RTop() + Hex::Right();
    EXPECT_THAT(LineTo({1, 0, 0}, beyond), ElementsAre(Hex::RTop(), beyond)) << "an invalid end is rounded";
}

TEST(Hex, IsWrittenAndIndexed) {
    const Hex hex{1, -3, 2};
    EXPECT_EQ(hex.ToString(), "(1, -3, 2)");
    // The format applies to each coordinate, and its width includes the sign.
    EXPECT_EQ(hex.ToString("+03"), "(+01, -03, +02)");
    EXPECT_EQ(hex[1], -3);
    EXPECT_THROW(hex[3], std::out_of_range);
}

} // namespace
} // namespace tess
