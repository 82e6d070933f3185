#pragma once

#include "engine/math/Geometry.h"

#include <limits>

namespace tess {

/// Where the fish belong in this frame. By default, anywhere.
struct FishRange {
    static constexpr float kEndless = std::numeric_limits<float>::max();

    /// The room between the walls. Casts cannot bring back a fish that was born above it, or that the walls left
    /// outside when they moved.
    Bounds water{Vec3(-kEndless), Vec3(kEndless)};
    /// The middle of what the camera sees. A large tank is many views wide, so fish that stray further than
    /// `hauntRadius` from it, over the ground, drift back.
    Vec3 haunt{0};
    float hauntRadius = kEndless;
};

} // namespace tess
