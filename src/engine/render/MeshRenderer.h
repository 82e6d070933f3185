#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"

namespace tess {

class Mesh;
struct BatchPiece;

/// Draws a mesh at its node: a material to each sub-mesh, and any further ones over the last. It is culled, and drawn
/// at the mesh's distant level when small. While it stands still it is merged with its neighbours, and otherwise drawn
/// together with the other copies of its mesh; neither shows, and it may move or change at any time.
class MeshRenderer : public Renderer {
public:
    static void describe(Attributes& attributes);

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh);

    /// The upright box around it in the world.
    Bounds bounds() const;

    void collect(RenderQueue& queue) override;
    void onEnable() override;
    void onDisable() override;

    /// How many times further than usual it keeps its near level.
    float detail = 1;
    /// If not 0, it is left out this far behind the focus: for small things that the fog has swallowed.
    float range = 0;
    /// Off for a mesh whose shader places the vertices.
    bool culled = true;

private:
    /// All that is worked into a batch.
    struct Placement {
        Mat4 toWorld{0};
        unsigned meshVersion = 0;
        int layer = 0;

        bool operator==(const Placement&) const = default;
    };

    void onMaterialsChanged() override;
    void notePlacement();
    void leaveBatches();
    void joinBatches();

    std::shared_ptr<Mesh> mesh_;
    float phase_ = 0;
    Placement placement_;
    BoundingSphere sphere_;
    /// While it is merged, an entry for each material: empty for those that cannot be.
    std::vector<std::shared_ptr<BatchPiece>> pieces_;
    double restlessUntil_ = 0;
    float patience_ = 0.25f;
};

} // namespace tess
