#pragma once

#include "bake/models/sculpt/Sculpture.h"

#include <compare>
#include <set>

namespace tess {

/// A placement cell in axial coordinates. The grid is flat-topped, with a cell at the origin, and is its own mirror
/// image along x, so it is the same grid in a sculpture's space and in the game's.
struct GridCell {
    static constexpr float kSize = .25f;

    int q = 0;
    int r = 0;

    glm::vec3 centre() const;
    GridCell operator+(GridCell other) const { return {q + other.q, r + other.r}; }
    auto operator<=>(const GridCell&) const = default;
};

using GridCells = std::set<GridCell>;

/// The cells whose centres lie in an ellipse about the origin. The origin's cell is always among them.
GridCells cellsWithin(glm::vec2 radii);

/// The cells, up to a distance from the origin, where the sculpture's top is level ground at about the given height.
GridCells levelCells(const Sculpture& sculpture, float height, float reach);

/// The colour of the sculpture's top that shows on a cell: the mean at its middle and at six points towards its
/// corners.
glm::vec3 groundColour(const Sculpture& sculpture, GridCell cell);

} // namespace tess
