/*
 * Turns a patch into vertices and indices of the sculpture. PatchPainter::add() runs the steps in
 * a fixed order: place the points, gather normals and area, stop if the patch is too small, colour
 * the points, then emit one side or both. placed_ runs parallel to patch_.points, so one index
 * finds both the final vertex and the original point. Formulas see that original point, before
 * warp and transform.
 */
#include "bake/models/sculpt/Patch.h"

#include <map>

namespace tess {

namespace {

using glm::vec3;

/// A patch is left out when the root of its area is less than this many tolerances.
constexpr float kSmallestNear = 2;
// At a tolerance of .01, a far patch needs an area of .0016 and a near one .0004.
constexpr float kSmallestFar = 4;
/// Light shines through a leaf, so both its sides are lit much as if they faced up.
constexpr vec3 kLeafLean{0, .9f, 0};
constexpr float kNoArea = 1e-9f;

// Normalizing a vector of no length would give NaN, so such a vector becomes straight up.
vec3 unit(vec3 v) {
    return glm::length(v) > kNoArea ? glm::normalize(v) : vec3(0, 1, 0);
}

Numbers evaluateAt(const Formula& formula, const Patch::Point& point, Variables& variables) {
    const Variables::Block block(variables);
    variables.bind("x", point.position.x);
    variables.bind("y", point.position.y);
    variables.bind("z", point.position.z);
    variables.bind("u", point.u);
    variables.bind("v", point.v);
    return formula.evaluate(variables);
}

class PatchPainter {
public:
    // The statement can switch faceting or a second side on, but not off: a box stays faceted
    // whatever it says. A transform with a negative determinant mirrors the shape, which turns its
    // triangles inside out unless their order is reversed too.
    PatchPainter(Sculpture& sculpture, Patch patch, const ShapeCall& call)
        : sculpture_(sculpture), patch_(std::move(patch)), call_(call), paint_(call.variables.read("paint")),
          glow_(call.variables.read("glow")), gloss_(call.variables.read("gloss")[0]),
          mirrored_(glm::determinant(glm::mat3(call.transform)) < 0) {
        patch_.faceted |= call.statement.has("facet");
        patch_.twoSided |= call.statement.has("twosided");
    }

    void add() {
        place();
        // Nothing has been written to the sculpture yet, so leaving here adds no stray vertices. A
        // patch without faces has area 0.
        if (std::sqrt(findNormals()) < (call_.variables.far ? kSmallestFar : kSmallestNear) * call_.tolerance)
            return;
        paintPoints();
        addSide(false);
        if (patch_.twoSided)
            addSide(true);
    }

private:
    using Triangle = std::array<int, 3>;

    void place() {
        const Formula* warp = call_.statement.find("warp");
        for (const Patch::Point& point : patch_.points) {
            // The shift is added in the shape's own space, so the transform turns and scales it as
            // well. A warp of one number moves a point equally along all three axes.
            const vec3 shift = warp != nullptr ? evaluateAt(*warp, point, call_.variables).vec3() : vec3(0);
            placed_.push_back({.position = call_.transform * glm::vec4(point.position + shift, 1), .gloss = gloss_});
        }
    }

    std::array<Triangle, 2> trianglesOf(const Patch::Face& face) const {
        const auto& c = face.corners;
        if (mirrored_)
            return {{{c[0], c[2], c[1]}, {c[0], c[3], c[2]}}};
        // When the last two corners are the same, the second triangle has no area and addSide()
        // skips it.
        return {{{c[0], c[1], c[2]}, {c[0], c[2], c[3]}}};
    }

    /// Along the normal, and as long as twice the area.
    vec3 areaOf(const Triangle& t) const {
        const vec3 origin = placed_[t[0]].position;
        return glm::cross(placed_[t[1]].position - origin, placed_[t[2]].position - origin);
    }

    /// Returns the area of the patch.
    float findNormals() {
        float area = 0;
        for (const Patch::Face& face : patch_.faces) {
            const auto triangles = trianglesOf(face);
            const vec3 normal = areaOf(triangles[0]) + areaOf(triangles[1]);
            if (glm::length(normal) <= kNoArea)
                continue;
            // A unit square gives two cross products of length 1, so half their sum is its area,
            // 1.
            area += glm::length(normal) / 2;
            for (const int corner : face.corners)
                placed_[corner].normal += glm::normalize(normal);
        }
        return area;
    }

    /// A formula gives either a colour or a position on the paint's ramp.
    vec3 colourFrom(const Formula& formula, const Patch::Point& point) const {
        const Numbers value = evaluateAt(formula, point, call_.variables);
        return value.size() == 1 ? paint_.colourAt(value[0]) : value.vec3();
    }

    void paintPoints() {
        const Formula* blend = call_.statement.find("blend");
        for (std::size_t i = 0; i < placed_.size(); ++i) {
            const Patch::Point& point = patch_.points[i];
            placed_[i].colour = blend != nullptr ? colourFrom(*blend, point) : paint_.colourAt(point.v);
            // A glow of one number is read twice and stays even; two numbers run from v 0 to v 1.
            placed_[i].glow = glm::mix(glow_[0], glow_[1], point.v);
        }
    }

    Patch::Point middleOf(const Patch::Face& face) const {
        // In a ring of 8, the corners of the last face have u .875 and 0, which would average
        // .4375; face.u holds the right .9375.
        Patch::Point middle{.u = face.u};
        for (const int corner : face.corners) {
            middle.position += patch_.points[corner].position / 4.f;
            middle.v += patch_.points[corner].v / 4;
        }
        return middle;
    }

    vec3 patternColour(const Formula& pattern, const Patch::Face& face, const Patch::Point& point) const {
        const Variables::Block block(call_.variables);
        call_.variables.bind("row", static_cast<float>(face.row));
        call_.variables.bind("col", static_cast<float>(face.column));
        return colourFrom(pattern, point);
    }

    // Both sides use the same placed points. The back swaps two corners of each triangle and
    // negates the normal.
    void addSide(bool back) {
        const Formula* pattern = call_.statement.find("pattern");
        const bool shaded = call_.statement.has("shaded");
        // Forgetting the front's vertices gives the back its own.
        shared_.clear();
        for (const Patch::Face& face : patch_.faces) {
            // Without the shaded flag, the pattern is evaluated once at the middle, so the face
            // has one flat colour.
            const vec3 colour = pattern != nullptr ? patternColour(*pattern, face, middleOf(face)) : vec3();
            for (Triangle triangle : trianglesOf(face)) {
                // Taken before the swap below, so it still points to the front; the factor of -1
                // then turns it for the back.
                const vec3 area = areaOf(triangle);
                if (glm::length(area) <= kNoArea)
                    continue;
                if (back)
                    std::swap(triangle[1], triangle[2]);
                for (const int corner : triangle) {
                    Sculpture::Vertex vertex = placed_[corner];
                    vertex.normal = unit(patch_.faceted ? area : vertex.normal) * (back ? -1.f : 1.f);
                    // The lean follows the flip, so both sides tilt upward: normals of z 1 and -1
                    // become (0, .67, .74) and (0, .67, -.74).
                    if (patch_.twoSided)
                        vertex.normal = unit(vertex.normal + kLeafLean);
                    if (pattern != nullptr)
                        vertex.colour = shaded ? patternColour(*pattern, face, patch_.points[corner]) : colour;
                    addCorner(corner, vertex);
                }
            }
        }
    }

    /// Faces share a vertex wherever they agree on its normal and colour.
    void addCorner(int corner, const Sculpture::Vertex& vertex) {
        // Candidates come from the same patch point. A box corner where three faceted sides meet
        // has three normals, so a plain box of 8 points yields 24 vertices.
        const auto same = shared_.equal_range(corner);
        for (auto known = same.first; known != same.second; ++known) {
            const Sculpture::Vertex& other = sculpture_.vertices[known->second];
            if (other.colour == vertex.colour && glm::distance(other.normal, vertex.normal) < 1e-3f) {
                sculpture_.indices.push_back(known->second);
                return;
            }
        }
        // The size before the push is the index of the new vertex.
        const auto index = static_cast<std::uint32_t>(sculpture_.vertices.size());
        shared_.emplace(corner, index);
        sculpture_.indices.push_back(index);
        sculpture_.vertices.push_back(vertex);
    }

    Sculpture& sculpture_;
    Patch patch_;
    const ShapeCall& call_;
    Numbers paint_;
    Numbers glow_;
    float gloss_;
    bool mirrored_;
    std::vector<Sculpture::Vertex> placed_;
    // From a point of the patch to the vertices made from it on the current side.
    std::multimap<int, std::uint32_t> shared_;
};

} // namespace

void addPatch(Sculpture& sculpture, Patch patch, const ShapeCall& call) {
    PatchPainter(sculpture, std::move(patch), call).add();
}

} // namespace tess
