#pragma once

#include "engine/math/Geometry.h"

#include <string_view>

namespace tess {

/// A distance from each side of a rectangle. Written as "all", "sideways upright" or "left top right bottom".
struct Edges {
    Vec2 low;  ///< Left and bottom.
    Vec2 high; ///< Right and top.

    Vec2 total() const { return low + high; }
    Rect inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

/// A place in a rectangle, from 0 0 at the bottom left to 1 1. Written as "center", "left", "top", "bottom-right"...
struct Alignment {
    Vec2 point{0.5f};
};

void parseValue(std::string_view text, Edges& edges);
void parseValue(std::string_view text, Alignment& alignment);

} // namespace tess
