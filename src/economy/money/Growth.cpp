#include "economy/money/Growth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tess {

BigInt power(std::int64_t base, int exponent) {
    BigInt result = base;
    mpz_pow_ui(result.get_mpz_t(), result.get_mpz_t(), static_cast<unsigned long>(exponent));
    return result;
}

BigInt wholePart(float value) {
    // GMP ends the process when it is handed an infinity or a NaN, and factors can come from a damaged save.
    constexpr float kLargest = std::numeric_limits<float>::max();
    return std::isnan(value) ? BigInt(0) : BigInt(std::clamp(value, -kLargest, kLargest));
}

BigInt growth(std::span<const GrowthStretch> stretches, int from, int to) {
    BigInt product = 1;
    for (const GrowthStretch& stretch : stretches) {
        if (from >= to)
            break;
        const int reached = std::min(to, stretch.last);
        product *= power(stretch.factor, reached - from);
        from = reached;
    }
    return product;
}

} // namespace tess
