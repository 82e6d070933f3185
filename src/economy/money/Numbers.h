#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// Numbers come from tables and saves, so none of these steps may overflow or read past a list, whatever it is given.
namespace tess {

/// The int nearest to a value.
inline int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int saturatedSum(int a, int b) {
    return saturated(std::int64_t{a} + b);
}

/// A float with its fraction cut off, as far as an int holds it.
inline int truncated(float value) {
    constexpr float kBeyondInt = 1e10F;
    return std::isnan(value) ? 0 : saturated(static_cast<std::int64_t>(std::clamp(value, -kBeyondInt, kBeyondInt)));
}

template <class T>
T valueAt(const std::vector<T>& list, int index, std::type_identity_t<T> fallback = {}) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

} // namespace tess
