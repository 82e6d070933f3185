/*
 * Edits shapes on the CPU and keeps what is derived from them up to date. MeshData holds the plain
 * arrays and the operations on them. Mesh wraps one with a version that edit() and setDistant()
 * raise; bounds() and buffers() compare it with the version they last worked from, and redo their
 * work only when it differs.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Assets.h"
#include "engine/render/Shapes.h"
#include "engine/render/gltf/GltfReader.h"

namespace tess {
namespace {

// A zero vector has no direction, and dividing by its length would give NaN.
glm::vec3 unitOrUp(glm::vec3 direction) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : glm::vec3(0, 1, 0);
}

void appendSkin(MeshData& to, const MeshData& from, std::size_t firstVertex) {
    // Taken before the bind poses grow: with 20 bones already here, the other's bone 3 becomes 23.
    // Bone numbers have 8 bits, so the joined shape has room for 256.
    const glm::u8vec4 firstBone(static_cast<std::uint8_t>(to.bindPoses.size()));
    // Gives earlier vertices that had no weights the default entry, so that entries and vertices
    // stay aligned.
    to.boneWeights.resize(firstVertex);
    for (const BoneWeights& entry : from.boneWeights)
        to.boneWeights.push_back({entry.bones + firstBone, entry.weights});
    to.boneNames.insert(to.boneNames.end(), from.boneNames.begin(), from.boneNames.end());
    to.bindPoses.insert(to.bindPoses.end(), from.bindPoses.begin(), from.bindPoses.end());
}

} // namespace

void MeshData::clear() {
    vertices.clear();
    indices.clear();
    subMeshes.clear();
    boneWeights.clear();
    boneNames.clear();
    bindPoses.clear();
}

void MeshData::append(const MeshData& other, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * glm::vec4(vertex.position, 1);
        vertex.normal = unitOrUp(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    // Mirroring turns a triangle's winding round, so corners 0, 1, 2 are added as 0, 2, 1 to keep
    // the front in front.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        for (const std::size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2})
            indices.push_back(base + other.indices[corner]);
    if (!other.boneWeights.empty())
        appendSkin(*this, other, base);
}

void MeshData::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal from a to c.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshData::recalculateNormals() {
    for (Vertex& vertex : vertices)
        vertex.normal = glm::vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left unnormalized: its length is twice the triangle's area, so large triangles weigh
        // more in the sum.
        const glm::vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += normal;
    }
    for (Vertex& vertex : vertices)
        vertex.normal = unitOrUp(vertex.normal);
}

std::shared_ptr<Mesh> Mesh::load(std::string_view path) {
    return assets().load<Mesh>(path, [path] {
        const std::size_t mark = path.find('#');
        const std::string stem(path.substr(0, mark));
        // Built-in shapes come before files of the same name, and what follows a '#' does not
        // matter to them.
        if (std::optional<MeshData> shape = shapes::named(stem))
            return std::make_shared<Mesh>(std::move(*shape));
        const std::string file = stem + (assets().exists(stem + ".gltf") ? ".gltf" : ".glb");
        try {
            return readGltf(assets().read(file), std::string(mark == path.npos ? "" : path.substr(mark + 1)));
        } catch (const GltfError& error) {
            throw AssetError(file, error.what());
        }
    });
}

MeshData& Mesh::edit() {
    // Raised before the caller writes. Finish writing before calling bounds() or buffers(), or
    // they will take a half-edited shape for the current one.
    ++version_;
    return data_;
}

int Mesh::subMeshCount() const {
    return std::max(1, static_cast<int>(data_.subMeshes.size()));
}

IndexRange Mesh::subMesh(int index) const {
    if (data_.subMeshes.empty())
        return {0, static_cast<std::uint32_t>(data_.indices.size())};
    // An index past the end means the last run, which lets further materials be drawn over it.
    return data_.subMeshes[std::min(index, subMeshCount() - 1)];
}

const Bounds& Mesh::bounds() const {
    // Compares and marks as measured in one step. The marks start at 0 and the version at 1, so
    // the first call does the work.
    if (std::exchange(measured_, version_) != version_) {
        bounds_ = {};
        for (const Vertex& vertex : data_.vertices)
            bounds_.add(vertex.position);
    }
    return bounds_;
}

void Mesh::setDistant(std::shared_ptr<const Mesh> mesh) {
    distant_ = std::move(mesh);
    ++version_;
}

MeshBuffers& Mesh::buffers() const {
    if (std::exchange(uploaded_, version_) != version_ || !buffers_.exists()) {
        buffers_.setVertices(data_.vertices);
        buffers_.setIndices(data_.indices);
    }
    return buffers_;
}

} // namespace tess
