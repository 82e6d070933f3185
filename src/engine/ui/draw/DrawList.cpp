/*
 * Turns shapes into clipped triangles and groups them in batches. A quad becomes a polygon, whose
 * corners are moved to the world, cut at the four sides of the clip and added as a fan. The
 * transform, clip and surface are state that later shapes use, and clear leaves them as they are.
 */
#include "engine/ui/draw/DrawList.h"

#include <algorithm>

namespace tess {
namespace {

using Polygon = std::vector<Vertex>;

/// Keeps the part of `polygon` whose coordinate lies on the `side` (1 or -1) of `limit`.
void cut(Polygon& polygon, Polygon& spare, int axis, float limit, float side) {
    const auto depth = [&](const Vertex& vertex) { return (vertex.position[axis] - limit) * side; };
    // An empty polygon also returns here, before back() is called on it.
    if (std::ranges::all_of(polygon, [&](const auto& vertex) { return depth(vertex) >= 0; }))
        return;
    spare.clear();
    const Vertex* from = &polygon.back();
    for (const Vertex& to : polygon) {
        if ((depth(*from) > 0) != (depth(to) > 0)) {
            // With depths of 3 and -1, t is 3 / 4. The crossing is copied from a vertex for its
            // colour and surface, which are the same all over the polygon.
            const float t = depth(*from) / (depth(*from) - depth(to));
            Vertex& crossing = spare.emplace_back(to);
            crossing.position = glm::mix(from->position, to.position, t);
            crossing.normal = from->normal + (to.normal - from->normal) * t;
            crossing.uv = glm::mix(from->uv, to.uv, t);
        }
        // A vertex right on the limit is dropped, but the edge from it to one inside puts a
        // crossing at the same spot.
        if (depth(to) > 0)
            spare.push_back(to);
        from = &to;
    }
    polygon.swap(spare);
}

} // namespace

void DrawList::clear() {
    mesh_.edit().clear();
    batches_.clear();
}

void DrawList::addQuad(const Rect& area, const Rect& uv, const Brush& brush) {
    // Callers may pass areas of no size, such as the missing borders of a sliced sprite. Only the
    // area is tested, as v runs downwards in atlas regions.
    if (area.max.x <= area.min.x || area.max.y <= area.min.y)
        return;
    const Corner corners[] = {{area.min, uv.min},
                              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                              {area.max, uv.max},
                              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
    addPolygon(corners, brush);
}

void DrawList::addPolygon(std::span<const Corner> corners, const Brush& brush) {
    // Shaders/UI/Widget.glsl reads these.
    const float look = (brush.grey ? 1.0f : 0.0f) + (brush.additive ? 2.0f : 0.0f);
    Vertex vertex{.color = toPixel(brush.color.toVec4()), .surface = {brush.gain, brush.bias, brush.page, 0}};
    polygon_.clear();
    for (const Corner& corner : corners) {
        vertex.position = transform_[0] * corner.position.x + transform_[1] * corner.position.y + transform_[3];
        // The normal carries no direction, but the corner before the transform and the look: 1 for
        // grey, 2 for additive, 3 for both.
        vertex.normal = {corner.position, look};
        vertex.uv = corner.uv;
        polygon_.push_back(vertex);
    }
    for (int axis = 0; clip_ && axis < 2; ++axis) {
        cut(polygon_, remainder_, axis, clip_->min[axis], 1);
        cut(polygon_, remainder_, axis, clip_->max[axis], -1);
    }
    if (polygon_.size() >= 3)
        addFan(polygon_);
}

void DrawList::addFan(std::span<const Vertex> fan) {
    MeshData& data = mesh_.edit();
    // Only the last batch can be extended, as joining an earlier one would break the drawing
    // order.
    if (batches_.empty() || batches_.back().surface != surface_)
        batches_.push_back({surface_, {static_cast<std::uint32_t>(data.indices.size()), 0}});
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    data.vertices.insert(data.vertices.end(), fan.begin(), fan.end());
    // A quad whose first vertex is 10 gives the triangles 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t corner = first + 2; corner < data.vertices.size(); ++corner) {
        for (const std::uint32_t index : {first, corner - 1, corner})
            data.indices.push_back(index);
        batches_.back().indices.count += 3;
    }
}

} // namespace tess
