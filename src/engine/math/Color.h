#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tess {

/// A colour as it is displayed, each channel in [0, 1]; alpha is not multiplied in. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color fromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// From "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red".
    static std::optional<Color> fromHtml(std::string_view text);

    static Color fromVec4(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }
    Vec4 toVec4() const { return {r, g, b, a}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }

    /// This colour laid over another as alpha blending lays it: opaque, in the colour that is seen.
    constexpr Color over(Color below) const {
        return {r * a + below.r * (1 - a), g * a + below.g * (1 - a), b * a + below.b * (1 - a), 1};
    }
};

/// How different two colours look, alpha aside: their distance in CIELAB (delta E 1976). About 2 is the least that
/// anybody notices; black and white are 100 apart.
float difference(Color x, Color y);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace tess
