/*
 * Builds a tiny binary glTF file in memory and checks what the reader makes of it: the mirrored
 * geometry, the two levels of detail, the error messages and the behaviour on damaged input. Tests
 * get the file from one function, which can replace a piece of the scene's text to plant a
 * mistake.
 */
#include "engine/render/gltf/GltfReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tess {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// One triangle that faces +z, used by a moved node, by its distant level and by a skinned node.
constexpr std::string_view kScene = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0,2,3]}],
"nodes":[{"name":"Lid","mesh":0,"translation":[10,0,0],"children":[1]},{"name":"Lid_LOD1","mesh":1},
{"name":"Arm","mesh":2,"skin":0},{"name":"Elbow"}],"skins":[{"joints":[3]}],
"materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0,0,1]}}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"_SURFACE":1},"indices":2,"material":0}]},
{"primitives":[{"attributes":{"POSITION":0},"material":0}]},
{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":3,"WEIGHTS_0":1}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
{"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC4"},
{"bufferView":1,"componentType":5121,"count":3,"type":"SCALAR"},
{"bufferView":0,"componentType":5121,"count":3,"type":"VEC4"}],
"bufferViews":[{"buffer":0,"byteLength":84},{"buffer":0,"byteOffset":84,"byteLength":3}],
"buffers":[{"byteLength":88}]})";

// Copies the numbers as they lie in memory. The format is little-endian, so this relies on a
// little-endian machine.
template <class Number>
std::string bytesOf(std::initializer_list<Number> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(Number)};
}

// The replaced text must occur in the scene, or std::string::replace throws out_of_range; only its
// first occurrence changes.
std::string glb(std::string_view replaced = "", std::string_view by = "") {
    std::string json(kScene);
    json.replace(json.find(replaced), replaced.size(), by);
    // Chunks must fill whole groups of four bytes, and JSON is padded with spaces: 10 bytes become
    // 12.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // Nine floats of positions take 36 bytes and twelve more floats end at 84, where three index
    // bytes and one of padding follow. The joints reuse the first twelve bytes, which are zero, so
    // each vertex names joint 0.
    const std::string buffer = bytesOf<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}) +
                               bytesOf<float>({1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}) + bytesOf<char>({0, 1, 2, 0});
    const auto word = [](std::size_t size) { return bytesOf({static_cast<std::uint32_t>(size)}); };
    // The zero byte is added by itself because appending a literal stops at its terminator. The
    // total below counts the 12 bytes of the header too.
    const std::string chunks = word(json.size()) + "JSON" + json + word(buffer.size()) + "BIN" + '\0' + buffer;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST(GltfReader, MirrorsIntoOurSpaceAndKeepsTheFrontFace) {
    MeshData lid = readGltf(glb(), "Lid")->data();
    ASSERT_EQ(lid.vertices.size(), 3);
    EXPECT_EQ(lid.vertices[1].position, Vec3(-1, 0, 0));
    EXPECT_EQ(lid.vertices[1].normal, kForward);
    EXPECT_EQ(lid.vertices[1].color, Pixel(255, 0, 0, 255));
    EXPECT_EQ(lid.vertices[1].surface, Vec4(1, 2, 3, 4));
    // Mirroring alone would turn the triangle's winding around. Normals computed anew from the
    // corners must therefore agree with those the reader gave.
    lid.recalculateNormals();
    EXPECT_EQ(lid.vertices[1].normal, kForward);
}

TEST(GltfReader, FlattensTheSceneIntoTwoLevelsWithTheSameSubMeshes) {
    const std::shared_ptr<Mesh> mesh = readGltf(glb());
    // The lid's corner at 1 is moved by 10 and then mirrored, which gives -11.
    EXPECT_EQ(mesh->bounds().min.x, -11);
    EXPECT_EQ(mesh->data().subMeshes, (std::vector<IndexRange>{{0, 3}, {3, 3}}));
    // The arm has no distant level, so its range is empty there instead of left out, and a
    // sub-mesh keeps its index in both levels.
    EXPECT_EQ(mesh->distant().data().subMeshes, (std::vector<IndexRange>{{0, 0}, {0, 3}}));
    EXPECT_EQ(mesh->distant().bounds().max.x, -10);
    EXPECT_THAT(mesh->data().boneNames, testing::ElementsAre("Elbow"));
}

TEST(GltfReader, SaysWhatIsWrong) {
    // Each case holds the text to replace, its replacement and a part of the expected message.
    // With 30 positions, for example, 360 bytes would be read from a view of 84; with two, index 2
    // points at nothing.
    const std::vector<std::array<std::string_view, 3>> cases{
        {R"("count":3,"type":"VEC3")", R"("count":30,"type":"VEC3")", "beyond its buffer"},
        {R"("count":3,"type":"VEC3")", R"("count":2,"type":"VEC3")", "vertex that does not exist"},
        {R"("count":3,"type":"VEC4")", R"("count":2,"type":"VEC4")", "shorter"},
        {R"("children":[1])", R"("children":[0])", "tree"},
        {R"("mesh":1)", R"("mesh":7)", "no mesh 7"},
        {R"("materials":)", R"("materials")", "line 4"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { readGltf(glb(fault[0], fault[1])); }, ThrowsMessage<GltfError>(HasSubstr(fault[2])));
    EXPECT_THAT([] { readGltf(glb(), "Key"); }, ThrowsMessage<GltfError>(HasSubstr("no mesh named Key")));
}

TEST(GltfReader, SurvivesDamageToAnyByte) {
    const std::string sound = glb();
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Every shortened file must be refused, even one that lacks only the last padding byte.
        EXPECT_THROW(readGltf(sound.substr(0, i)), GltfError) << i;
        // A changed byte may go unnoticed, as in a name, but then the indices must still stay
        // within the vertices. An exception of another type fails the test.
        for (const char damage : {'9', '-', '\xFF'}) {
            try {
                const std::shared_ptr<Mesh> mesh = readGltf(std::string(sound).replace(i, 1, 1, damage));
                EXPECT_THAT(mesh->data().indices, testing::Each(testing::Lt(mesh->data().vertices.size())));
            } catch (const GltfError&) {
                continue;
            }
        }
    }
}

} // namespace
} // namespace tess
