/*
 * Half lines, rectangles and boxes as plain values. A Rect is half open and empty at zero width,
 * while Bounds include their faces, so a single point is a box that is not empty.
 */
#pragma once

#include "engine/math/Math.h"

#include <limits>

namespace tess {

/// A half line. Its direction has length one.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5F; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that lie apart give a max below the min, which empty() reports.
    Rect intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// An upright box. It starts empty and grows around what is added.
struct Bounds {
    // Inverted limits make the first add() set both corners, and adding an empty box changes
    // nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    bool empty() const { return max.x < min.x; }
    Vec3 size() const { return empty() ? Vec3() : max - min; }
    Vec3 center() const { return empty() ? Vec3() : (min + max) * 0.5F; }

    void add(Vec3 point) { add({point, point}); }
    void add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool contains(Vec3 point) const { return overlaps({point, point}); }
    bool overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    /// The upright box around this one after a transformation.
    Bounds transformed(const Mat4& matrix) const {
        // Without this, an empty box would become a point, since its center() and size() are zero.
        if (empty())
            return {};
        // Absolute axes add up the reach of each side: a unit cube turned 45 degrees about y
        // becomes 0.707 + 0.707 = 1.414 wide in x and z.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return around(transformPoint(matrix, center()), reach * size());
    }
};

} // namespace tess
