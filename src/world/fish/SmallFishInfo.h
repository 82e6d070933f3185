#pragma once

#include <cstdint>
#include <memory>

namespace tess {

/// How a species swims. Speeds are nominal: at 60 frames a second a fish covers 0.117 of them.
struct SmallFishInfo {
    int SmallFishId = 1;
    float MaxMoveSpeed = 20;
    float MinMoveSpeed = 15;
    /// Fish of the school that are closer than this are flockmates.
    float perceptionRadius = 10;
    /// Flockmates that are closer than this push the fish away.
    float avoidanceRadius = 1;
    /// The longest that one steering force can be, before its weight.
    float maxSteerForce = 3;
    float alignWeight = 1;
    float cohesionWeight = 1;
    float seperateWeight = 1;
    float targetWeight = 1;
    /// The layers of obstacles, and the radius and length of the casts that look for them.
    std::uint32_t obstacleMask = 0;
    float boundsRadius = 1;
    float avoidCollisionWeight = 20;
    float collisionAvoidDst = 20;

    /// The one shared set of "Data/SmallFishData/SmallFishInfo_" + id. A missing or malformed asset is a logged problem
    /// and gives the values above.
    static std::shared_ptr<SmallFishInfo> load(int smallFishId);
};

} // namespace tess
