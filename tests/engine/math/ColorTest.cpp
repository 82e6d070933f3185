#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

// Distances between the standard CIELAB values of sRGB colours under daylight.
TEST(Color, DiffersAsFarAsItsCielabValuesLieApart) {
    struct Case {
        const char* x;
        const char* y;
        float apart;
    };
    constexpr Case kCases[] = {
        {"#000000", "#FFFFFF", 100},
        {"#808080", "#FFFFFF", 46.41F},  // grey's lightness 53.59, on the curve of the display
        {"#FF0000", "#000000", 117.32F}, // red at 53.24, 80.09, 67.20
        {"#0000FF", "#000000", 137.65F}, // blue at 32.30, 79.19, -107.86
        {"#2FE85A", "#2FE85A80", 0},     // alpha aside
    };
    for (const Case& pair : kCases)
        EXPECT_NEAR(difference(*Color::fromHtml(pair.x), *Color::fromHtml(pair.y)), pair.apart, 0.05F)
            << pair.x << pair.y;
}

} // namespace
} // namespace tess
