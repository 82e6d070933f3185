/*
 * Packs one sculpture, or two, into a binary glTF held in memory. encodeGlb sets up a single
 * buffer and scene, which must exist before addMesh appends a mesh to them. Vertex fields and then
 * indices pass through addAccessor, which writes them at the buffer's end and returns the number
 * by which the mesh refers to them.
 */
#include "bake/models/output/GltfFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <limits>
#include <sstream>

namespace tess {

namespace {

constexpr std::size_t kAlignment = 4;

/// Gathers one field of every element into the file's buffer, and returns its accessor.
template <class Element, class Field>
int addAccessor(tinygltf::Model& file, const std::vector<Element>& elements, int type, int component, Field field) {
    std::vector<unsigned char>& bytes = file.buffers[0].data;
    // Pads to the next multiple of four, so 13 bytes become 16. glTF wants vertex data to start on
    // such a boundary.
    bytes.resize((bytes.size() + kAlignment - 1) / kAlignment * kAlignment);
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.target = type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    for (const Element& element : elements) {
        // The bytes are copied as they lie in memory, so what `field` returns must match `type`
        // and `component`, or the view needs a stride.
        const auto value = field(element);
        const auto* first = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), first, first + sizeof value);
    }
    view.byteLength = bytes.size() - view.byteOffset;

    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = component;
    // One-byte components are fractions: a signed 127 or an unsigned 255 reads back as 1. Floats
    // and the wider indices are taken as they are.
    accessor.normalized = tinygltf::GetComponentSizeInBytes(component) == 1;
    accessor.count = elements.size();
    return static_cast<int>(file.accessors.size()) - 1;
}

glm::u8vec4 toBytes(glm::vec4 shares) {
    return glm::round(glm::clamp(shares, 0.f, 1.f) * 255.f);
}

int addIndices(tinygltf::Model& file, const Sculpture& sculpture) {
    // At most 65534 vertices take this branch, so no index reaches 65535, which glTF keeps out of
    // 16-bit indices.
    if (sculpture.vertices.size() < std::numeric_limits<std::uint16_t>::max())
        return addAccessor(file, sculpture.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                           [](std::uint32_t index) { return static_cast<std::uint16_t>(index); });
    return addAccessor(file, sculpture.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                       [](std::uint32_t index) { return index; });
}

void addMesh(tinygltf::Model& file, const Sculpture& sculpture, const std::string& name) {
    using Vertex = Sculpture::Vertex;
    constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    const auto add = [&](const char* attribute, int type, int component, auto field) {
        primitive.attributes[attribute] = addAccessor(file, sculpture.vertices, type, component, field);
    };
    add("POSITION", TINYGLTF_TYPE_VEC3, kFloat, [](const Vertex& v) { return v.position; });
    const Sculpture::Bounds bounds = sculpture.bounds();
    // glTF demands the limits of positions. This has to come before the next add, while the last
    // accessor is still that of the positions.
    file.accessors.back().minValues = {bounds.low.x, bounds.low.y, bounds.low.z};
    file.accessors.back().maxValues = {bounds.high.x, bounds.high.y, bounds.high.z};
    // Three signed bytes hold the normal and a fourth, zero, fills it up to four. The stride set
    // below makes readers step over that fourth byte.
    add("NORMAL", TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_BYTE,
        [](const Vertex& v) { return glm::i8vec4(glm::round(v.normal * 127.f), 0); });
    file.bufferViews.back().byteStride = kAlignment;
    add("COLOR_0", TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, [](const Vertex& v) {
        return toBytes({v.colour, 1});
    });
    // Motion needs floats, at 16 bytes a vertex. When motion.x is zero throughout, four bytes do,
    // and both motion numbers are written as zero.
    if (std::ranges::any_of(sculpture.vertices, [](const Vertex& v) { return v.motion.x != 0; }))
        add("_SURFACE", TINYGLTF_TYPE_VEC4, kFloat,
            [](const Vertex& v) { return glm::vec4(v.glow, v.gloss, v.motion); });
    else
        add("_SURFACE", TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, [](const Vertex& v) {
            return toBytes({v.glow, v.gloss, 0, 0});
        });
    primitive.indices = addIndices(file, sculpture);

    // Each mesh gets exactly one node, so this number serves as the index of both.
    const int index = static_cast<int>(file.meshes.size());
    file.meshes.emplace_back().name = name;
    file.meshes.back().primitives.push_back(std::move(primitive));
    file.nodes.emplace_back().name = name;
    file.nodes.back().mesh = index;
    file.scenes[0].nodes.push_back(index);
}

} // namespace

std::string encodeGlb(const Sculpture& near, const Sculpture* far) {
    tinygltf::Model file;
    file.asset.version = "2.0";
    file.asset.generator = "tessavine-bake";
    // Core glTF allows only float normals. The byte normals need this extension, so readers must
    // support it.
    file.extensionsUsed = file.extensionsRequired = {"KHR_mesh_quantization"};
    file.buffers.resize(1);
    file.scenes.resize(1);
    file.defaultScene = 0;
    addMesh(file, near, "Model");
    if (far != nullptr)
        addMesh(file, *far, "Model_LOD1");
    std::ostringstream bytes;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true))
        throw std::runtime_error("a model could not be encoded");
    return std::move(bytes).str();
}

} // namespace tess
