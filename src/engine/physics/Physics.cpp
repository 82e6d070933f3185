/*
 * Answers ray, sphere and overlap queries by testing bounds first and exact shapes only where the
 * bounds pass. The casts share one walk over the colliders, which also names the collider and node
 * of each hit; they differ in what they do with the hits.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/NarrowPhase.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Sweep.h"

#include <algorithm>

namespace tess::physics {
namespace {

/// Calls `onHit` for each collider on the way. It may shorten the sweep to look only for nearer ones.
template <class OnHit>
void cast(Sweep& sweep, std::uint32_t layers, OnHit onHit) {
    // Travel along the ray counts as distance only if the direction has unit length.
    sweep.ray.direction = normalized(sweep.ray.direction);
    if (sweep.ray.direction == Vec3())
        return;
    world().service<PhysicsSystem>().forEach(layers, [&](Collider& collider) {
        const std::optional<Passage> passage = sweep.through(collider.bounds());
        if (!passage)
            return;
        if (std::optional<RaycastHit> hit = castAgainst(collider, sweep, *passage)) {
            hit->collider = &collider;
            hit->node = &collider.node();
            onHit(*hit);
        }
    });
}

} // namespace

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, std::uint32_t layers) {
    return sphereCast(ray, 0, maxDistance, layers);
}

std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, std::uint32_t layers) {
    Sweep sweep{ray, 0, maxDistance};
    std::vector<RaycastHit> hits;
    cast(sweep, layers, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
    // Stable, so hits at equal distances keep the order in which the colliders were visited.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> sphereCast(const Ray& ray, float radius, float maxDistance, std::uint32_t layers) {
    Sweep sweep{ray, radius, maxDistance};
    std::optional<RaycastHit> nearest;
    cast(sweep, layers, [&](const RaycastHit& hit) {
        nearest = hit;
        // Shortens the sweep for the colliders still to come: after a hit at 5, a box entered at 7
        // is dropped by its bounds alone.
        sweep.length = hit.distance;
    });
    return nearest;
}

bool overlap(Collider& a, Collider& b) {
    return a.bounds().overlaps(b.bounds()) && hullsOverlap(a, b);
}

} // namespace tess::physics
