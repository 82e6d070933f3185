#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tess {

class Collider;
class Node;

/// Where a ray or a sphere met a collider. The pointers are good until the frame ends.
struct RaycastHit {
    Collider* collider = nullptr;
    Node* node = nullptr;
    Vec3 point;
    Vec3 normal;
    /// How far the ray or the sphere's centre had travelled.
    float distance = 0;
};

/// Queries on the colliders of the current World. They see every pose as it is now, hit triggers too, and skip
/// inactive nodes and disabled colliders. A cast ignores a collider that it starts in, and the backs of triangles.
/// `layers` has a bit for each layer to look at.
namespace physics {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kDefaultLayers = ~(1U << kIgnoreRaycastLayer);
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kUnlimited,
                                  std::uint32_t layers = kDefaultLayers);

/// One hit for each collider on the ray, the nearest first.
std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                   std::uint32_t layers = kDefaultLayers);

/// The first thing that a sphere touches on its way along a ray. Allocates nothing.
std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance = kUnlimited,
                                     std::uint32_t layers = kDefaultLayers);

/// Whether two colliders share any space. A mesh counts as its convex hull here.
bool overlap(Collider& a, Collider& b);

} // namespace physics
} // namespace tess
