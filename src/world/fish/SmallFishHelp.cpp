#include "world/fish/SmallFishHelp.h"

#include <cmath>

namespace tess::SmallFishHelp {
namespace {

/// A full turn times the golden ratio, which spreads the directions evenly.
constexpr float kAzimuthStep = 10.1664076F;

std::array<Vec3, numViewDirections> spiral() {
    std::array<Vec3, numViewDirections> all;
    for (int i = 0; i < numViewDirections; ++i) {
        const auto step = static_cast<float>(i);
        const float inclination = std::acos(1 - 2 * step / numViewDirections);
        const float azimuth = step * kAzimuthStep;
        all[i] = {Vec2(std::cos(azimuth), std::sin(azimuth)) * std::sin(inclination), std::cos(inclination)};
    }
    return all;
}

} // namespace

const std::array<Vec3, numViewDirections>& directions() {
    static const auto all = spiral();
    return all;
}

} // namespace tess::SmallFishHelp
