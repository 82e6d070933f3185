#pragma once

#include "engine/math/Geometry.h"

#include <algorithm>
#include <optional>

namespace tess {

/// The stretch of a ray that lies inside a box. `enter` is negative for a ray that starts inside.
struct Passage {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    /// The axis of the face through which it comes in.
    int axis = 0;
};

/// A sphere on its way along a ray; with no radius, just the ray.
struct Sweep {
    Ray ray;
    float radius = 0;
    float length = 0;

    /// Where the centre passes through a box that is grown by the radius, if it does within the length.
    std::optional<Passage> through(const Bounds& box) const {
        Passage passage;
        for (int axis = 0; axis < 3; ++axis) {
            const float toMin = box.min[axis] - radius - ray.origin[axis];
            const float toMax = box.max[axis] + radius - ray.origin[axis];
            const float step = ray.direction[axis];
            if (step == 0) {
                if (toMin > 0 || toMax < 0)
                    return std::nullopt;
                continue;
            }
            if (const float enter = (step > 0 ? toMin : toMax) / step; enter > passage.enter) {
                passage.enter = enter;
                passage.axis = axis;
            }
            passage.leave = std::min(passage.leave, (step > 0 ? toMax : toMin) / step);
        }
        if (std::max(passage.enter, 0.0F) > std::min(passage.leave, length))
            return std::nullopt;
        return passage;
    }
};

} // namespace tess
