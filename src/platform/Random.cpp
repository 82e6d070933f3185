/*
 * Derives its numbers from bits(), which steps a 64-bit state. The same seed and the same calls
 * give the same results, and one extra call shifts what follows.
 */
#include "platform/Random.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace tess {

// SplitMix64: any seed is a good one, small and neighbouring seeds included.
std::uint64_t Random::bits() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::range(int from, int to) {
    // Taken in 64 bits, as the span between two ints may not fit an int. range(5, 2) has span -3
    // and steps 0 to 2, so it gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0)
        return from;
    const auto steps = static_cast<std::int64_t>(bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? from + steps : from - steps);
}

float Random::range(float from, float to) {
    return from + (to - from) * value();
}

float Random::value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding cannot reach
    // 1.
    return static_cast<float>(bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

glm::vec2 Random::insideUnitCircle() {
    const float angle = range(0.0f, glm::two_pi<float>());
    // Area grows with the square of the radius; without the root, points would crowd at the
    // centre.
    return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(value());
}

glm::vec3 Random::insideUnitSphere() {
    const glm::vec3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

glm::vec3 Random::onUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height spreads the points
    // evenly.
    const float height = range(-1.0f, 1.0f);
    const float angle = range(0.0f, glm::two_pi<float>());
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace tess
