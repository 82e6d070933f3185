#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace tess {

/// Draws a mesh bent by its bones, which are nodes. The bending is done on the processor, for each frame in which it
/// is seen, and it costs a draw call of its own: what is numerous should move in its shader instead.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void describe(Attributes& attributes);

    /// The mesh as its bones now hold it, in the world. Vertices of a missing bone follow the renderer's node.
    const Mesh& posed();

    void collect(RenderQueue& queue) override;

    /// A node for each of the mesh's bind poses. If there are none, the nodes with the mesh's bone names are looked
    /// for below this node's parent.
    std::vector<Handle<Node>> bones;

private:
    void findBones();

    std::vector<Mat4> boneToWorld_;
    Mesh posed_;
};

} // namespace tess
