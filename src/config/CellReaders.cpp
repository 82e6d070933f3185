#include "config/CellReaders.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace tess::GameDataUtils {
namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find_first_of(separators); end != text.npos; end = text.find_first_of(separators)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

template <class Value>
std::vector<Value> readList(std::string_view cell, std::string_view separators, Value (*read)(std::string_view)) {
    std::vector<Value> values;
    for (const std::string_view piece : split(cell, separators))
        if (!piece.empty())
            values.push_back(read(piece));
    return values;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

template <class Vector>
Vector readComponents(std::string_view cell) {
    const std::vector<std::string_view> pieces = split(cell, "-");
    Vector vector(0);
    if (std::ssize(pieces) < Vector::length())
        return vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        const std::optional<float> component = parse<float>(pieces[axis]);
        if (!component)
            throw std::invalid_argument(fmt::format("\"{}\" in \"{}\" is not a number", pieces[axis], cell));
        vector[axis] = *component;
    }
    return vector;
}

} // namespace

std::string ReadString(std::string_view cell) {
    return std::string(cell);
}

int ReadInt(std::string_view cell) {
    return parse<int>(cell).value_or(0);
}

int ReadInt(double cell) {
    const double nearest = std::nearbyint(cell);
    const bool fits = nearest >= std::numeric_limits<int>::min() && nearest <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(nearest) : 0;
}

float ReadFloat(std::string_view cell) {
    return parse<float>(cell).value_or(0.0f);
}

bool ReadBool(std::string_view cell) {
    return cell == "1" || cell == "true";
}

std::vector<int> ReadIntList(std::string_view cell, char separator) {
    return ReadIntListY(cell, {&separator, 1});
}

std::vector<int> ReadIntListY(std::string_view cell, std::string_view separators) {
    return readList<int>(cell, separators, ReadInt);
}

std::vector<float> ReadFloatList(std::string_view cell, char separator) {
    return readList(cell, {&separator, 1}, ReadFloat);
}

std::vector<std::string> ReadStringList(std::string_view cell, char separator) {
    std::string oneLine(cell);
    std::erase(oneLine, '\n');
    return readList(oneLine, {&separator, 1}, ReadString);
}

glm::vec2 ReadVector2(std::string_view cell) {
    return readComponents<glm::vec2>(cell);
}

glm::vec3 ReadVector3(std::string_view cell) {
    return readComponents<glm::vec3>(cell);
}

std::vector<glm::vec2> ReadVector2List(std::string_view cell, char separator) {
    return readList(cell, {&separator, 1}, ReadVector2);
}

} // namespace tess::GameDataUtils
