#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/MeshBuffers.h"

#include <memory>
#include <string>
#include <vector>

namespace tess {

/// The bones that move a vertex, as indices into the mesh's bind poses, and the share of each.
struct BoneWeights {
    glm::u8vec4 bones{0};
    glm::vec4 weights{1, 0, 0, 0};
};

/// The shape of a mesh. Seen from its front, a triangle runs clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One run of indices for each material. None means one that covers them all.
    std::vector<IndexRange> subMeshes;
    /// Of a skinned mesh only: an entry for each vertex, and for each bone its name and the matrix from mesh to bone.
    std::vector<BoneWeights> boneWeights;
    std::vector<std::string> boneNames;
    std::vector<glm::mat4> bindPoses;

    /// Empties it and keeps its memory.
    void clear();
    /// Adds another shape, moved by a matrix, with its bones after those already here. Sub-meshes are not extended.
    void append(const MeshData& other, const glm::mat4& transform = glm::mat4(1));
    /// Adds two triangles; the corners run clockwise.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Gives each vertex the mean normal of the triangles that share it.
    void recalculateNormals();
};

/// A shape that renderers share and colliders read. It is uploaded when first drawn, and again after an edit.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : data_(std::move(data)) {}

    /// A glTF file ("Models/Chest"), one mesh of it ("Models/Chest#Lid") or a built-in shape
    /// (see Shapes.h). A malformed file is a logged problem and gives none.
    static std::shared_ptr<Mesh> load(std::string_view path);

    const MeshData& data() const { return data_; }
    /// The shape, to be changed now: do not keep the reference.
    MeshData& edit();
    /// Counts the edits, for those who keep something made from the shape.
    unsigned version() const { return version_; }

    int subMeshCount() const;
    IndexRange subMesh(int index) const;

    const Bounds& bounds() const;

    /// A simpler shape for when it is small on the screen; this one if it has none.
    const Mesh& distant() const { return distant_ ? *distant_ : *this; }
    void setDistant(std::shared_ptr<const Mesh> mesh);

    /// Needs a context.
    MeshBuffers& buffers() const;

private:
    MeshData data_;
    std::shared_ptr<const Mesh> distant_;
    unsigned version_ = 1;
    mutable unsigned measured_ = 0;
    mutable unsigned uploaded_ = 0;
    mutable Bounds bounds_;
    mutable MeshBuffers buffers_;
};

} // namespace tess
