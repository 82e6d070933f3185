/*
 * Measures a box from a node at the moment of the call, without following it later, lets it grow
 * over other boxes, and draws random points from it.
 */
#include "world/scripts/BorderRange.h"

#include "platform/Random.h"

namespace tess {

// Replaces the box, so growth from getMaxBorderRange is lost.
BorderRange& BorderRange::SetBorderRangeSize(const Node& borderTf) {
    constexpr float kDepthRate = 0.9F;
    box = Bounds::around(borderTf.position(), borderTf.lossyScale() * Vec3(_borderRate, _borderRate, kDepthRate));
    return *this;
}

BorderRange& BorderRange::getMaxBorderRange(const BorderRange* other) {
    if (other)
        box.add(other->box);
    return *this;
}

Vec3 BorderRange::RandomPosOnBorderRange() const {
    return {rng().range(box.min.x, box.max.x), rng().range(box.min.y, box.max.y), rng().range(box.min.z, box.max.z)};
}

} // namespace tess
