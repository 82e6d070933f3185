/*
 * Builds the patches of slabs, sheets and boxes in their own space, for addPatch() to place and
 * paint. A slab reads an outline, then either puffs it into a cushion or extrudes it with
 * triangulated caps; a sheet evaluates a formula at each grid point; a box stacks rings of four
 * corners. All of them lay their sides with Patch::addGrid(), so the order of points around a ring
 * decides which way the faces look.
 */
#include "bake/models/sculpt/Shapes.h"
#include "bake/models/sculpt/Spine.h"

#include <algorithm>
#include <numeric>

namespace tess {

namespace {

using glm::vec2;
using glm::vec3;
using Outline = std::vector<vec2>;

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float turnOf(vec2 a, vec2 b, vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Counter-clockwise, and without a last point that repeats the first.
Outline readOutline(const ShapeCall& call) {
    Outline outline;
    for (const SpinePoint& point : readSpine(call, 1, 2))
        outline.emplace_back(point.numbers);
    if (glm::distance(outline.front(), outline.back()) < 1e-4f)
        outline.pop_back();
    // Twice the area, as signed triangles from the origin, which may lie outside the outline. The
    // square (0,0), (0,1), (1,1), (1,0) sums to -2, so it is clockwise and gets reversed. Both
    // triangulate() and the direction of the walls depend on this order.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += turnOf({}, outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

/// Cuts an outline into triangles, one ear at a time.
std::vector<glm::ivec3> triangulate(const Outline& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::ivec3> triangles;
    // A full round without an ear ends the loop, so an outline that crosses itself cannot hang it.
    // Otherwise n points give n-2 triangles.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const glm::ivec3 ear(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
        const vec2 a = outline[ear.x];
        const vec2 b = outline[ear.y];
        const vec2 c = outline[ear.z];
        const auto inside = [&](int other) {
            const vec2& p = outline[other];
            return other != ear.x && other != ear.y && other != ear.z &&
                   std::min({turnOf(a, b, p), turnOf(b, c, p), turnOf(c, a, p)}) >= 0;
        };
        // A straight corner counts as an ear too, which clears points in the middle of an edge.
        // Its flat triangle is dropped later by addSide().
        if (turnOf(a, b, c) >= 0 && std::ranges::none_of(left, inside)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            // After a cut this step is not needed, because the next corner has moved into the same
            // place.
            ++at;
            ++misses;
        }
    }
    return triangles;
}

/// A cushion that rises from the outline to the origin on both sides; v runs from the origin to the rim.
Patch puffed(const Outline& outline, float depth, float puff, bool far) {
    const std::vector<vec2> profile = far ? std::vector<vec2>{{0, -1}, {1, 0}, {0, 1}}
                                          : std::vector<vec2>{{0, -1}, {.7f, -puff}, {1, 0}, {.7f, puff}, {0, 1}};
    Patch patch;
    patch.addGrid(static_cast<int>(profile.size()), static_cast<int>(outline.size()), true,
                  [&](int row, int column, float u) {
                      // ring.x scales the outline and ring.y the half depth. With depth .4 and
                      // puff .8, the ring at .7 lies .16 from the middle plane.
                      const vec2& ring = profile[row];
                      return Patch::Point{vec3(outline[column] * ring.x, ring.y * depth / 2), u, ring.x};
                  });
    return patch;
}

Patch extruded(const Outline& outline, float depth) {
    // v follows the outline's own height, not the depth, so the paint's ramp climbs the face of
    // the slab. The outline must not be empty here, which slabShape() ensures.
    const auto heights = std::ranges::minmax(outline, {}, [](vec2 p) { return p.y; });
    const int count = static_cast<int>(outline.size());
    Patch patch{.faceted = true};
    patch.addGrid(2, count, true, [&](int row, int column, float u) {
        const float v = (outline[column].y - heights.min.y) / std::max(heights.max.y - heights.min.y, 1e-6f);
        return Patch::Point{vec3(outline[column], row == 0 ? -depth / 2 : depth / 2), u, v};
    });
    for (const glm::ivec3& t : triangulate(outline)) {
        // The far points start at count. The cap at -depth/2 is wound backwards to face away from
        // the other, and row 1 tells a pattern the caps from the walls in row 0.
        patch.faces.push_back({{t.z, t.y, t.x, t.x}, 1});
        patch.faces.push_back({{t.x + count, t.y + count, t.z + count, t.z + count}, 1});
    }
    return patch;
}

} // namespace

Patch slabShape(const ShapeCall& call) {
    const Outline outline = readOutline(call);
    if (outline.size() < 3)
        return {};
    if (call.statement.has("puff"))
        return puffed(outline, call.value(0)[0], call.number("puff", 0), call.variables.far);
    return extruded(outline, call.value(0)[0]);
}

Patch sheetShape(const ShapeCall& call) {
    const Numbers steps = call.value(0);
    const int refinement = call.variables.refinement;
    const int across = thinned(call, steps[0]) * refinement;
    const int along = thinned(call, steps[1]) * refinement;
    const bool wrap = call.statement.has("wrap");
    Patch patch;
    // A wrapped sheet needs no closing column: 4 steps give u of 0, .25, .5 and .75, while an open
    // sheet adds a fifth column at 1.
    patch.addGrid(along + 1, wrap ? across : across + 1, wrap, [&](int row, int, float u) {
        const float v = static_cast<float>(row) / static_cast<float>(along);
        const Variables::Block block(call.variables);
        // u and v must be bound before value(1) is evaluated, as its formula may read them.
        call.variables.bind("u", u);
        call.variables.bind("v", v);
        return Patch::Point{call.value(1).vec3(), u, v};
    });
    patch.renumber(refinement, refinement);
    return patch;
}

Patch boxShape(const ShapeCall& call) {
    const vec3 size = call.value(0).vec3();
    const vec2 half(size.x / 2, size.z / 2);
    const Formula* taperFormula = call.statement.find("taper");
    const vec2 taper = taperFormula != nullptr ? taperFormula->evaluate(call.variables).vec2() : vec2(1);
    float bevel = call.number("bevel", 0);
    if (bevel < 1.5f * call.localTolerance())
        bevel = 0;

    struct Level {
        float y;
        float inset;
    };
    // The base is at y 0. A height of 2 with a bevel of .1 gives rings at 0, 1.9 and 2, the last
    // one drawn in by .1.
    std::vector<Level> levels{{0, 0}, {size.y - bevel, 0}};
    if (bevel > 0)
        levels.push_back({size.y, bevel});
    constexpr std::array<vec2, 4> kCorners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    Patch patch{.faceted = true};
    patch.addGrid(static_cast<int>(levels.size()), 4, true, [&](int row, int column, float u) {
        const float v = levels[row].y / std::max(size.y, 1e-6f);
        // The inset comes off before the corner's signs apply, so it draws each side inward. A
        // half width of .5 with taper .5 and inset .1 ends at .15.
        const vec2 corner = kCorners[column] * (half * glm::mix(vec2(1), taper, v) - levels[row].inset);
        return Patch::Point{{corner.x, levels[row].y, corner.y}, u, v};
    });
    const int top = static_cast<int>(patch.points.size()) - 4;
    // The top takes the row after the last wall, 1 without a bevel and 2 with one; the bottom is
    // row -1 and wound backwards to face down.
    patch.faces.push_back({{top, top + 1, top + 2, top + 3}, top / 4});
    patch.faces.push_back({{3, 2, 1, 0}, -1});
    return patch;
}

} // namespace tess
