#pragma once

#include "bake/models/CellMap.h"

#include <string>

namespace tess {

/// A finished thing of the catalogue.
struct Piece {
    enum class Kind { Land, Ornament, Island, Model };

    /// Where an island's ornament stands on its land.
    struct Spot {
        int ornament = 0;
        GridCell cell;
    };

    Kind kind = Kind::Model;
    int id = 0;
    /// The model's asset path without its extension; an island has none.
    std::string path;
    /// The icon's sprite path, or empty.
    std::string icon;
    /// The icon is seen from this far round and this far above, in degrees.
    glm::vec2 view;

    Sculpture near;
    Sculpture far;
    /// A smoother near level for the icon, if the recipe asks for one.
    Sculpture refined;

    /// The cells that ornaments can stand on, and the height of the ground there.
    GridCells cells;
    float cellHeight = 0;
    /// The cells that an ornament takes up, and the radii of its shadow.
    GridCells footprint;
    glm::vec2 shadow;
    /// How far before a land lies the water that it gives to the fish. The start view steps back with it.
    float standoff = 0;

    int land = 0;
    std::vector<Spot> spots;
};

} // namespace tess
