/*
 * Draws distinct integers from a shrinking pool, so no draw has to be repeated because of a
 * duplicate. When the range is too small, GetRandom returns what there is, while
 * UseDoubleArrayToNonRepeatedRandom returns nothing.
 */
#include "framework/utils/ArrayUtils.h"

#include "platform/Log.h"
#include "platform/Random.h"

#include <algorithm>
#include <numeric>

namespace tess::ArrayUtils {
namespace {

/// Draws out of `size` integers from `first` on. A draw never takes the `spared` last ones of what is left.
std::vector<int> drawDistinct(int first, int size, int count, std::size_t spared) {
    std::vector<int> pool(std::max(size, 0));
    std::iota(pool.begin(), pool.end(), first);
    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !pool.empty()) {
        // With one value left and one spared, the end is 0 and so is the position, so that last
        // value is still drawn.
        int& pick = pool[randomPosition(pool.size() - spared)];
        drawn.push_back(pick);
        // The last value fills the gap, which saves shifting the rest: taking 6 from 5, 6, 7, 8
        // leaves 5, 8, 7.
        pick = pool.back();
        pool.pop_back();
    }
    return drawn;
}

} // namespace

std::size_t randomPosition(std::size_t end) {
    return rng().range(0, static_cast<int>(end));
}

std::vector<int> GetRandom(int min, int max, int count) {
    return drawDistinct(min, max, count, 0);
}

std::optional<std::vector<int>> UseDoubleArrayToNonRepeatedRandom(int length, int minValue, int maxValue) {
    const int size = maxValue - minValue;
    if (size < length) {
        log::info("length > maxValue - minValue");
        log::info("length   {}", length);
        log::info("maxValue   {}", maxValue);
        log::info("minValue   {}", minValue);
        log::info("maxValue - minValue   {}", size);
        return std::nullopt;
    }
    return drawDistinct(minValue, size, length, 1);
}

} // namespace tess::ArrayUtils
