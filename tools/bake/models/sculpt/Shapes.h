/*
 * Lists the shapes that recipes can name, each with the function that makes it. The sculptor finds
 * an entry by its command, checks the statement against it and then calls `make`.
 */
#pragma once

#include "bake/models/sculpt/Patch.h"

namespace tess {

Patch ballShape(const ShapeCall& call);
Patch latheShape(const ShapeCall& call);
Patch tubeShape(const ShapeCall& call);
Patch bladeShape(const ShapeCall& call);
Patch sheetShape(const ShapeCall& call);
Patch boxShape(const ShapeCall& call);
Patch slabShape(const ShapeCall& call);

/// A shape that recipes can name.
struct Shape {
    std::string_view name;
    std::size_t leastValues;
    /// The attributes of its own, each between spaces.
    std::string_view attributes;
    Patch (*make)(const ShapeCall&);
};

// An attribute that a shape reads must be listed here or be common, or the sculptor rejects it.
// Lines need just one value, as a formula with `steps` is enough.
inline constexpr std::array kShapes = std::to_array<Shape>({
    {"ball", 1, " sides steps swell rough ", ballShape},
    {"lathe", 1, " sides steps smooth swell rough ", latheShape},
    {"tube", 1, " sides steps smooth swell rough round closed open flat ", tubeShape},
    {"blade", 1, " steps smooth twist fold ", bladeShape},
    {"sheet", 2, " wrap ", sheetShape},
    {"box", 1, " bevel taper ", boxShape},
    {"slab", 2, " steps smooth puff ", slabShape},
});

} // namespace tess
