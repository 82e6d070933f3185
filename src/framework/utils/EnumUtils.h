#pragma once

#include "framework/utils/ArrayUtils.h"
#include "platform/Parsing.h"

#include <algorithm>
#include <cstddef>

/// Picks among the values of an enumeration. It lists them in a function beside it, which is found by its argument:
/// `constexpr auto enumValues(Side) { return std::array{Side::Left, Side::Right}; }`.
namespace tess::EnumUtils {

/// In ascending order.
template <class T>
constexpr auto GetEnumValues() {
    auto values = enumValues(T{});
    std::ranges::sort(values);
    return values;
}

template <class T>
constexpr std::size_t GetEnumLength() {
    return GetEnumValues<T>().size();
}

template <class T>
constexpr T GetEnumByIndex(std::size_t index) {
    return GetEnumValues<T>().at(index);
}

/// Any of the values from position `min` on.
template <class T>
T RandomRange(std::size_t min = 0) {
    return GetEnumByIndex<T>(min + ArrayUtils::randomPosition(GetEnumLength<T>() - min));
}

/// The value that a `nameOf(value)` beside the enumeration calls so, whatever the letter case.
template <class T>
std::optional<T> getEnumByString(std::string_view str) {
    for (const T value : GetEnumValues<T>())
        if (lowerCase(nameOf(value)) == lowerCase(str))
            return value;
    return std::nullopt;
}

} // namespace tess::EnumUtils
