#pragma once

#include "bake/models/sculpt/Sculpture.h"
#include "bake/models/sculpt/ShapeCall.h"

namespace tess {

/// The bare surface of one shape in its own space, before it is placed and painted.
struct Patch {
    struct Point {
        glm::vec3 position;
        /// Around or across the shape, and along it, from 0 to 1. The paint's ramp follows v.
        float u = 0;
        float v = 0;
    };

    /// Two triangles, or one when the last two corners are the same.
    struct Face {
        std::array<int, 4> corners;
        int row = 0;
        int column = 0;
        /// The u of its middle, which its corners cannot tell where a ring closes.
        float u = 0;
    };

    /// Adds rows of points joined into faces. They face outward when the rows climb and u runs from +z towards +x.
    template <class PointAt>
    void addGrid(int rows, int columns, bool wrap, PointAt pointAt) {
        const int first = static_cast<int>(points.size());
        const int spans = wrap ? columns : columns - 1;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                points.push_back(pointAt(row, column, static_cast<float>(column) / static_cast<float>(spans)));
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column < spans; ++column) {
                const int a = first + row * columns + column;
                const int b = first + row * columns + (column + 1) % columns;
                const float u = (static_cast<float>(column) + .5f) / static_cast<float>(spans);
                faces.push_back({{a, b, b + columns, a + columns}, row, column, u});
            }
        }
    }

    /// Numbers the faces of a refined grid as those they were cut from, so that a pattern stays as it was.
    void renumber(int rowsInOne, int columnsInOne) {
        for (Face& face : faces) {
            face.row /= rowsInOne;
            face.column /= columnsInOne;
        }
    }

    std::vector<Point> points;
    std::vector<Face> faces;
    bool faceted = false;
    bool twoSided = false;
};

/// Warps, places and paints a patch as its statement says, and adds it. One too small to see is left out.
void addPatch(Sculpture& sculpture, Patch patch, const ShapeCall& call);

} // namespace tess
