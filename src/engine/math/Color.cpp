#include "engine/math/Color.h"

#include <charconv>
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

} // namespace

std::optional<Color> Color::fromHtml(std::string_view text) {
    for (const auto& [name, color] : kNamedColors)
        if (text == name)
            return color;
    if (!text.starts_with('#'))
        return std::nullopt;

    text.remove_prefix(1);
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;

    Vec4 channels(1);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        channels[channel] = static_cast<float>(value) / (digits == 2 ? 255.0F : 15.0F);
    }
    return fromVec4(channels);
}

} // namespace tess
