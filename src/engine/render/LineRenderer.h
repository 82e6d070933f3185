#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace tess {

/// Draws a ribbon through some points, turned towards the camera. Without a material it uses "Material/Unlit".
class LineRenderer : public Renderer {
public:
    /// Pairs joins the first point to the second, the third to the fourth, and so on: for grids and debugging aids.
    enum class Joining { Strip, Loop, Pairs };

    static void describe(Attributes& attributes);

    void awake() override;
    void collect(RenderQueue& queue) override;

    std::vector<Vec3> points;
    Joining joining = Joining::Strip;
    /// Whether the points are in the world, or in the node's space. Widths are always in the world's units.
    bool worldSpace = true;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor;
    Color endColor;

private:
    Vec3 pointInWorld(std::size_t index) const;
    void addSegment(MeshData& ribbon, std::size_t first, Vec3 eye) const;

    Mesh ribbon_;
};

} // namespace tess
