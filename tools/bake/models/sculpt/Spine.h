#pragma once

#include "bake/models/sculpt/ShapeCall.h"

namespace tess {

/// A point on the line that a shape follows.
struct SpinePoint {
    /// The numbers as written, padded with zeros: a position and a radius, or a point of a profile or an outline.
    glm::vec4 numbers;
    /// How far along the line, from 0 to 1.
    float v = 0;
};

using Spine = std::vector<SpinePoint>;

/// Reads a line from a shape's values, starting at `firstValue`: points of `width` numbers each, joined straight or
/// `smooth`, or one formula of v taken in `steps`. Points that the tolerance can do without are left out.
Spine readSpine(const ShapeCall& call, std::size_t firstValue, int width);

/// A number of sides or steps as written, reduced at the far level unless a pattern counts on it.
int thinned(const ShapeCall& call, float count);

} // namespace tess
