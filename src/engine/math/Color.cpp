/*
 * Reads colours from HTML-style text and measures how far apart two colours look. Text is tried as
 * a name first and then as hex digits. A comparison takes both colours through linear light and
 * XYZ into Lab, where plain distance stands for visible difference.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace tess {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"red", Color::fromRgb(0xFF0000)},
    {"green", Color::fromRgb(0x008000)},
    {"blue", Color::fromRgb(0x0000FF)},
    {"yellow", Color::fromRgb(0xFFFF00)},
    {"orange", Color::fromRgb(0xFFA500)},
    {"cyan", Color::fromRgb(0x00FFFF)},
    {"magenta", Color::fromRgb(0xFF00FF)},
    {"grey", Color::fromRgb(0x808080)},
};

/// The lightness and the two opposing hues of a displayed colour, seen in daylight.
Vec3 toLab(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
    };
    const Vec3 rgb(linear(color.r), linear(color.g), linear(color.b));
    // CIE XYZ, each over that of white.
    const Vec3 xyz =
        Vec3(glm::dot(rgb, Vec3(0.4124F, 0.3576F, 0.1805F)) / 0.95047F, glm::dot(rgb, Vec3(0.2126F, 0.7152F, 0.0722F)),
             glm::dot(rgb, Vec3(0.0193F, 0.1192F, 0.9505F)) / 1.08883F);
    // A straight line replaces the cube root near black, where the root is too steep. Both give
    // 6/29 at the joint, so there is no jump.
    const auto compress = [](float value) {
        constexpr float kDark = 216.0F / 24389;
        return value > kDark ? std::cbrt(value) : (24389.0F / 27 * value + 16) / 116;
    };
    const Vec3 f(compress(xyz.x), compress(xyz.y), compress(xyz.z));
    return {116 * f.y - 16, 500 * (f.x - f.y), 200 * (f.y - f.z)};
}

} // namespace

float difference(Color x, Color y) {
    return glm::distance(toLab(x), toLab(y));
}

std::optional<Color> Color::fromHtml(std::string_view text) {
    for (const auto& [name, color] : kNamedColors)
        if (text == name)
            return color;
    if (!text.starts_with('#'))
        return std::nullopt;

    text.remove_prefix(1);
    // "#F80" has one digit a channel, "#FF8800" two. A length of 5 picks two and then fits neither
    // 6 nor 8.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;

    // Alpha stays 1 when the text has no digits for it.
    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        // Parsing that stops early, as at the G of "1G", rejects the whole text.
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        channels[channel] = static_cast<float>(value) / (digits == 2 ? 255.0F : 15.0F);
    }
    return fromVec4(channels);
}

} // namespace tess
