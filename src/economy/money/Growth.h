#pragma once

#include "config/BigInt.h"

#include <cstdint>
#include <span>

namespace tess {

/// base^exponent, exactly. The exponent must not be negative.
BigInt power(std::int64_t base, int exponent);

/// A float with its fraction cut off. One that is not finite counts as the largest float, or as 0 if it is no number.
BigInt wholePart(float value);

/// A stretch of a growth curve: each step up to and including `last` multiplies the value by `factor`.
struct GrowthStretch {
    int last;
    std::int64_t factor;
};

/// The product of the factors of the steps from + 1 ... to, over stretches in ascending order.
BigInt growth(std::span<const GrowthStretch> stretches, int from, int to);

} // namespace tess
