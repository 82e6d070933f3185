/*
 * Turns a list of points into a flat ribbon of quads. collect() rebuilds the mesh for the view
 * that asks, since addSegment() turns every quad towards that view's eye. The corners are in world
 * space before they reach the queue, through pointInWorld().
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(LineRenderer);

void LineRenderer::describe(Attributes& attributes) {
    Renderer::describe(attributes);
    attributes.add("points", &LineRenderer::points);
    attributes.choice("joining", &LineRenderer::joining,
                      {{"strip", Joining::Strip}, {"loop", Joining::Loop}, {"pairs", Joining::Pairs}});
    attributes.add("worldSpace", &LineRenderer::worldSpace);
    attributes.add("startWidth", &LineRenderer::startWidth);
    attributes.add("endWidth", &LineRenderer::endWidth);
    attributes.add("startColor", &LineRenderer::startColor);
    attributes.add("endColor", &LineRenderer::endColor);
}

void LineRenderer::awake() {
    if (!material())
        setMaterial(Material::load("Material/Unlit"));
}

void LineRenderer::collect(RenderQueue& queue) {
    // Fewer than two points have no segment. Without this test size() - 1 would wrap around for
    // none, and be a zero divisor in addSegment() for one.
    if (points.size() < 2 || !material())
        return;
    MeshData& ribbon = ribbon_.edit();
    ribbon.clear();
    const std::size_t end = joining == Joining::Loop ? points.size() : points.size() - 1;
    // Four points start segments at 0, 1 and 2 as a strip, also at 3 as a loop, and at 0 and 2 as
    // pairs. An odd last point is left out of pairs.
    for (std::size_t i = 0; i < end; i += joining == Joining::Pairs ? 2 : 1)
        addSegment(ribbon, i, queue.view().eye);
    queue.add(ribbon_, 0, *material(), {});
}

Vec3 LineRenderer::pointInWorld(std::size_t index) const {
    // The closing segment of a loop asks for index size(), which wraps to the first point.
    const Vec3 point = points[index % points.size()];
    return worldSpace ? point : node().transformPoint(point);
}

void LineRenderer::addSegment(MeshData& ribbon, std::size_t first, Vec3 eye) const {
    const Vec3 from = pointInWorld(first);
    const Vec3 along = normalized(pointInWorld(first + 1) - from);
    const Vec3 toEye = normalized(eye - from);
    const Vec3 right = normalized(glm::cross(toEye, along));
    // With a width of 0.05, a corner lies 0.025 to the side and 0.0125 beyond its end.
    const auto corner = [&](std::size_t index, float side) {
        const float share = static_cast<float>(index) / static_cast<float>(points.size() - 1);
        // Each end overshoots a little, which closes the gap at a bend.
        const Vec3 offset = right * side + along * (index == first ? -0.5f : 0.5f);
        return Vertex{.position = pointInWorld(index) + offset * lerp(startWidth, endWidth, share) / 2.0f,
                      .normal = toEye,
                      .color = toPixel(lerp(startColor, endColor, share).toVec4()),
                      .uv = {share, (side + 1) / 2}};
    };
    ribbon.addQuad(corner(first, 1), corner(first, -1), corner(first + 1, -1), corner(first + 1, 1));
}

} // namespace tess
