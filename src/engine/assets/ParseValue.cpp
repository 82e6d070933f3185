/*
 * Turns attribute text into typed values through one parseValue overload for each type. Numbers go
 * through parseNumber, which must use up the whole text, and vectors are split and handed back to
 * the overload of their components. Bad text ends in throwBadValue, whose exception Markup::blame
 * can turn into an error with file and line.
 */
#include "engine/assets/ParseValue.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tess {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number, class... Base>
bool parseNumber(std::string_view text, Number& value, Base... base) {
    // "12px" stops at the p and fails. Empty text, a leading blank or plus sign, and a number too
    // large for the type fail as well.
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

template <class Vector>
void parseVector(std::string_view text, Vector& value) {
    const std::vector<std::string_view> numbers = splitList(text, kBlanks);
    // Two numbers for a Vec3 are refused, as is empty text, so the modulo below does not divide by
    // zero.
    if (numbers.size() != 1 && numbers.size() != static_cast<std::size_t>(Vector::length()))
        throwBadValue(text, fmt::format("{} numbers", Vector::length()));
    // With one number the index is 0 each time, so "2" gives 2 2 2; with a full set it is i
    // itself.
    for (int i = 0; i < Vector::length(); ++i)
        parseValue(numbers[i % numbers.size()], value[i]);
}

} // namespace

void parseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        throwBadValue(text, "true or false");
    value = text == "true";
}

void parseValue(std::string_view text, int& value) {
    if (!parseNumber(text, value))
        throwBadValue(text, "a whole number");
}

void parseValue(std::string_view text, std::uint32_t& value) {
    // std::from_chars does not take the prefix itself, so it is cut off: "0xFF" is read as "FF" to
    // base 16 and gives 255.
    if (!(text.starts_with("0x") ? parseNumber(text.substr(2), value, 16) : parseNumber(text, value)))
        throwBadValue(text, "a whole number without a sign");
}

void parseValue(std::string_view text, float& value) {
    // std::from_chars accepts "inf" and "nan", which are refused here.
    if (!parseNumber(text, value) || !std::isfinite(value))
        throwBadValue(text, "a number");
}

void parseValue(std::string_view text, std::string& value) {
    value = text;
}

void parseValue(std::string_view text, Color& value) {
    const std::optional<Color> color = Color::fromHtml(text);
    if (!color)
        throwBadValue(text, "a colour");
    value = *color;
}

void parseValue(std::string_view text, Vec2& value) {
    parseVector(text, value);
}

void parseValue(std::string_view text, Vec3& value) {
    parseVector(text, value);
}

void parseValue(std::string_view text, Vec4& value) {
    parseVector(text, value);
}

// The pieces are views into text, which must outlive them.
std::vector<std::string_view> splitList(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find_first_of(separators));
        // Drops the item and its separator; the last item has none, hence the min. "a, b,,c" gives
        // a, b and c, as the blank before b is trimmed and the empty piece is skipped.
        text.remove_prefix(std::min(item.size() + 1, text.size()));
        if (const std::size_t first = item.find_first_not_of(kBlanks); first != std::string_view::npos)
            items.push_back(item.substr(first, item.find_last_not_of(kBlanks) + 1 - first));
    }
    return items;
}

void throwBadValue(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

} // namespace tess
