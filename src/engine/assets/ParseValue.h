#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How values are written in templates, materials and clips. Each function throws std::invalid_argument for a text
// that is no such value. A module makes its own types usable as attributes by adding an overload.
namespace tess {

void parseValue(std::string_view text, bool& value);
void parseValue(std::string_view text, int& value);
/// Decimal, or hexadecimal after "0x".
void parseValue(std::string_view text, std::uint32_t& value);
void parseValue(std::string_view text, float& value);
void parseValue(std::string_view text, std::string& value);
void parseValue(std::string_view text, Color& value);

/// Numbers apart by blanks; a single number stands for every component.
void parseValue(std::string_view text, Vec2& value);
void parseValue(std::string_view text, Vec3& value);
void parseValue(std::string_view text, Vec4& value);

/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> splitList(std::string_view text, std::string_view separators);

/// Items apart by commas.
template <class T>
void parseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : splitList(text, ","))
        parseValue(item, values.emplace_back());
}

template <class T>
T parsed(std::string_view text) {
    T value{};
    parseValue(text, value);
    return value;
}

[[noreturn]] void throwBadValue(std::string_view text, std::string_view expected);

} // namespace tess
