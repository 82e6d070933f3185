/*
 * Turns a glTF file into one mesh with an optional distant level. parse() reads the file, and a
 * Gatherer then walks the scene's nodes, reads each wanted primitive and appends it to the near or
 * the distant level under its material. finish() joins each level into one mesh with a sub-mesh
 * for each material. Any fault in the file ends the reading with a GltfError, so no half-read mesh
 * comes out.
 */
#include "engine/render/gltf/GltfReader.h"

#include "engine/render/gltf/GltfAccessor.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <map>

namespace tess {
namespace {

constexpr std::string_view kDistantSuffix = "_LOD1";
constexpr std::size_t kMostBones = 256;
// Flips x, to change between glTF's right-handed axes and left-handed ones. It is its own inverse.
const glm::mat4 kMirror = glm::scale(glm::mat4(1), {-1, 1, 1});

tinygltf::Model parse(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // Accepts every picture without decoding it, as only shapes and colour factors are used here.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!(bytes.starts_with("glTF") ? parser.LoadBinaryFromMemory(&model, &error, &warning, binary, size)
                                    : parser.LoadASCIIFromString(&model, &error, &warning, bytes.data(), size, "")))
        throw GltfError(error.substr(0, error.find('\n')));
    return model;
}

glm::mat4 localTransform(const tinygltf::Node& node) {
    // A glTF node has either a matrix or separate parts, so the parts are not looked at when there
    // is a matrix.
    if (node.matrix.size() == 16)
        return glm::make_mat4(node.matrix.data());
    // The product is translation, rotation, scale, so a point is scaled first: with scale 2 and a
    // move of 1 along x, x = 1 becomes 3. A part that is absent changes nothing.
    glm::dmat4 transform(1);
    if (node.translation.size() == 3)
        transform = glm::translate(transform, glm::make_vec3(node.translation.data()));
    // glTF stores x, y, z, w, while the constructor takes w first.
    if (const std::vector<double>& q = node.rotation; q.size() == 4)
        transform *= glm::mat4_cast(glm::dquat(q[3], q[0], q[1], q[2]));
    if (node.scale.size() == 3)
        transform = glm::scale(transform, glm::make_vec3(node.scale.data()));
    return transform;
}

std::vector<std::uint32_t> readIndices(const tinygltf::Model& model, int accessor, std::size_t vertexCount) {
    // Without an index accessor the vertices are taken in order, each three making a triangle.
    const auto stored = accessor < 0 ? std::nullopt : std::optional(GltfAccessor(model, accessor));
    std::vector<std::uint32_t> indices(stored ? stored->size() : vertexCount);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const double index = stored ? stored->number(i) : static_cast<double>(i);
        // Checked for each index, so that whatever uses the mesh later can look up its vertices
        // without a check.
        if (index < 0 || index >= static_cast<double>(vertexCount))
            throw GltfError("a triangle names a vertex that does not exist");
        indices[i] = static_cast<std::uint32_t>(index);
    }
    return indices;
}

MeshData readPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
        throw GltfError("a primitive is not a list of triangles");
    MeshData mesh;
    // The positions decide the number of vertices. Every other attribute is read for that many,
    // and a shorter one makes its accessor throw.
    mesh.vertices.resize(GltfAccessor(model, primitive.attributes.at("POSITION")).size());
    mesh.indices = readIndices(model, primitive.indices, mesh.vertices.size());
    // Without joints the list stays empty. Weights are then read into nothing, and
    // SkinnedMeshRenderer moves the vertices with its own node.
    if (primitive.attributes.contains("JOINTS_0"))
        mesh.boneWeights.resize(mesh.vertices.size());

    // Passes each record to `store` with its value as four components, and tells whether the
    // primitive has the attribute.
    const auto read = [&](const char* name, auto& records, auto store) {
        const auto attribute = primitive.attributes.find(name);
        if (attribute == primitive.attributes.end())
            return false;
        const GltfAccessor accessor(model, attribute->second);
        for (std::size_t i = 0; i < records.size(); ++i)
            store(records[i], accessor.vector(i));
        return true;
    };
    read("POSITION", mesh.vertices, [](Vertex& vertex, glm::vec4 value) { vertex.position = value; });
    read("COLOR_0", mesh.vertices, [](Vertex& vertex, glm::vec4 value) { vertex.color = toPixel(value); });
    // glTF counts v from the top and the engine from the bottom, so 0.25 becomes 0.75.
    read("TEXCOORD_0", mesh.vertices, [](Vertex& vertex, glm::vec4 value) { vertex.uv = {value.x, 1 - value.y}; });
    read("_SURFACE", mesh.vertices, [](Vertex& vertex, glm::vec4 value) { vertex.surface = value; });
    read("WEIGHTS_0", mesh.boneWeights, [](BoneWeights& entry, glm::vec4 value) { entry.weights = value; });
    // Bone numbers are held to 0 to 255, so 300 becomes 255. SkinnedMeshRenderer checks them
    // against the bones that there are.
    read("JOINTS_0", mesh.boneWeights,
         [](BoneWeights& entry, glm::vec4 value) { entry.bones = glm::clamp(value, 0.0f, kMostBones - 1.0f); });
    // Comes last, because normals that the file lacks are worked out from the positions and
    // indices.
    if (!read("NORMAL", mesh.vertices, [](Vertex& vertex, glm::vec4 value) { vertex.normal = value; }))
        mesh.recalculateNormals();
    return mesh;
}

// Puts the material's base colour into the vertices: a channel of 255 with a factor of 0.5 becomes
// half strength. Without a factor of four numbers the colours stay as they are.
void tint(MeshData& mesh, const tinygltf::Material& material) {
    const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
    if (factor.size() == 4)
        for (Vertex& vertex : mesh.vertices)
            vertex.color = toPixel(glm::dvec4(vertex.color) / 255.0 * glm::make_vec4(factor.data()));
}

// Bones are listed in the order of the skin's joints, because JOINTS_0 refers to them by that
// position. The names are what SkinnedMeshRenderer::findBones() searches for.
void addBones(MeshData& mesh, const tinygltf::Model& model, const tinygltf::Skin& skin) {
    for (std::size_t i = 0; i < skin.joints.size(); ++i) {
        const int poses = skin.inverseBindMatrices;
        mesh.boneNames.push_back(gltfEntry(model.nodes, skin.joints[i], "node").name);
        // The vertices are mirrored when they are appended, so the matrix needs a mirror on either
        // side: one undoes that, the other restores it after the file's own transform.
        mesh.bindPoses.push_back(poses < 0 ? glm::mat4(1) : kMirror * GltfAccessor(model, poses).matrix(i) * kMirror);
    }
}

/// Gathers the two levels of detail, each by material.
class Gatherer {
public:
    // Keeps references to both arguments, which must outlive it, as they do in readGltf().
    Gatherer(const tinygltf::Model& model, const std::string& meshName)
        : model_(model), meshName_(meshName), visited_(model.nodes.size()) {}

    void addScene() {
        // A file that names no default scene has -1 here and gets scene 0.
        for (const int root : gltfEntry(model_.scenes, std::max(model_.defaultScene, 0), "scene").nodes)
            addNode(root, glm::mat4(1), false);
    }

    std::shared_ptr<Mesh> finish() const {
        // A distant level alone is not enough, since join() takes its list of materials from the
        // near one.
        if (near_.empty())
            throw GltfError(meshName_.empty() ? "it holds no mesh" : "it holds no mesh named " + meshName_);
        auto mesh = std::make_shared<Mesh>(join(near_));
        if (!distant_.empty())
            mesh->setDistant(std::make_shared<Mesh>(join(distant_)));
        return mesh;
    }

private:
    using Level = std::map<int, MeshData>;

    void addNode(int index, const glm::mat4& parent, bool distant) {
        const tinygltf::Node& node = gltfEntry(model_.nodes, index, "node");
        // Refuses a node reached twice. A circle of nodes would otherwise recurse without end.
        if (visited_[index])
            throw GltfError("its nodes do not form a tree");
        visited_[index] = true;
        const glm::mat4 transform = parent * localTransform(node);
        // Once a node is distant, everything below it is too.
        distant = distant || node.name.ends_with(kDistantSuffix);
        // A mesh asked for by name keeps its own coordinates, wherever the scene puts it, and a
        // skinned one is placed by its bones. The children still receive the full transform.
        if (node.mesh >= 0)
            addMesh(node, meshName_.empty() && node.skin < 0 ? transform : glm::mat4(1), distant);
        for (const int child : node.children)
            addNode(child, transform, distant);
    }

    void addMesh(const tinygltf::Node& node, const glm::mat4& transform, bool distant) {
        const tinygltf::Mesh& mesh = gltfEntry(model_.meshes, node.mesh, "mesh");
        // Either the mesh or its node may carry the name, with or without the distant suffix.
        if (!meshName_.empty() && !isWanted(mesh.name) && !isWanted(node.name))
            return;
        Level& level = distant || mesh.name.ends_with(kDistantSuffix) ? distant_ : near_;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            MeshData piece = readPrimitive(model_, primitive);
            if (primitive.material >= 0)
                tint(piece, gltfEntry(model_.materials, primitive.material, "material"));
            if (node.skin >= 0)
                addBones(piece, model_, gltfEntry(model_.skins, node.skin, "skin"));
            // Primitives of the same material are merged, even from different nodes. Those without
            // a material share the key -1.
            level[primitive.material].append(piece, kMirror * transform);
        }
    }

    bool isWanted(const std::string& name) const {
        return name == meshName_ || name == meshName_ + std::string(kDistantSuffix);
    }

    /// Both levels get the near one's sub-meshes, so that a renderer's materials suit either.
    MeshData join(const Level& level) const {
        MeshData mesh;
        // The map is sorted, so sub-meshes follow the order of the material numbers. If the near
        // level has materials 0 and 2 and the distant one only 2, the distant sub-mesh for 0 is an
        // empty range and 2 is still the second. A material found only in the distant level is
        // left out.
        for (const auto& material : near_) {
            const auto first = static_cast<std::uint32_t>(mesh.indices.size());
            if (const auto piece = level.find(material.first); piece != level.end())
                mesh.append(piece->second);
            mesh.subMeshes.push_back({first, static_cast<std::uint32_t>(mesh.indices.size()) - first});
        }
        if (mesh.bindPoses.size() > kMostBones)
            throw GltfError("it has too many bones");
        // Appending leaves spare capacity, which is given back before the mesh is handed on.
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
        return mesh;
    }

    const tinygltf::Model& model_;
    const std::string& meshName_;
    std::vector<bool> visited_;
    Level near_;
    Level distant_;
};

} // namespace

// The mesh owns copies of all it needs, so the parsed model can go when this returns.
std::shared_ptr<Mesh> readGltf(std::string_view bytes, const std::string& meshName) {
    const tinygltf::Model model = parse(bytes);
    Gatherer gatherer(model, meshName);
    gatherer.addScene();
    return gatherer.finish();
}

} // namespace tess
