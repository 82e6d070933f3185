/*
 * Checks how bitmaps are encoded, scaled and halved, and how textures, meshes, materials and
 * shaders report faults when they load. Faulty assets are provided as text or bytes under a file
 * name, and the log is then compared with the expected file and line. Only the tests that compile
 * shaders open a window.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "platform/Window.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tess {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Bitmap, ComesBackFromPngExactlyAndFromJpegNearly) {
    Bitmap picture({17, 16}, {200, 40, 90, 255});
    // The odd pixel has its own alpha and sits in column 16, outside the 8 by 8 blocks that JPEG
    // uses for the pixel compared below, so it cannot disturb that one.
    picture.at(16, 0) = {1, 2, 3, 4};
    EXPECT_EQ(Bitmap::decode(picture.encodePng()), picture);

    const std::optional<Bitmap> jpeg = Bitmap::decode(picture.encodeJpeg());
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), picture.size());
    EXPECT_LT(glm::distance(Vec4(jpeg->at(2, 12)), Vec4(picture.at(2, 12))), 6);
}

TEST(Bitmap, ShrinksWithoutDarkeningItsEdges) {
    Bitmap picture({2, 2});
    // The patch sticks out on three sides and is clipped to the right column. Two of four pixels
    // are then opaque, which halves the alpha to 128 but must leave the colour at full strength.
    picture.paste(Bitmap({5, 5}, {255, 128, 0, 255}), {1, -2});
    EXPECT_EQ(picture.resized({1, 1}).at(0, 0), Pixel(255, 128, 0, 128));
}

TEST(Bitmap, HalvesRoundingEitherWay) {
    Bitmap picture({3, 1}, {0, 0, 0, 0});
    picture.at(1, 0) = {200, 100, 40, 255};
    picture.at(2, 0) = {100, 60, 20, 255};
    // Three pixels become one by rounding down: the first two are averaged, (0 + 200) / 2 = 100,
    // and the third is dropped. Rounded up to two, the third pixel stands alone and keeps its
    // values.
    EXPECT_EQ(picture.halved({1, 1}), Bitmap({1, 1}, {100, 50, 20, 128}));
    const Bitmap up = picture.halved({2, 1});
    EXPECT_EQ(up.at(0, 0), Pixel(100, 50, 20, 128));
    EXPECT_EQ(up.at(1, 0), Pixel(100, 60, 20, 255));
}

TEST(RenderAssets, AFaultIsOneProblemThatNamesFileAndLine) {
    const TestWorld game;
    // A PNG's signature and header chunk take 33 bytes, so 45 keep the size readable and cut off
    // what follows.
    assets().provide("Cut.png", Bitmap({8, 8}).encodePng().substr(0, 45));
    assets().provide("Junk.glb", "glTF is not what this is");
    assets().provide("Blend.xml", "\n<Material shader='Unlit' blend='shaken'/>");
    assets().provide("Value.xml", "<Material shader='Unlit'>\n\n<Color name='_Color' value='#12'/></Material>");
    assets().provide("Shaders/Loop.glsl", "\n#include \"Loop.glsl\"");
    // The second attempt must fail as well but add nothing to the log, which holds exactly one
    // problem for each asset.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(Texture::load("Cut"));
        EXPECT_FALSE(Mesh::load("Junk"));
        EXPECT_FALSE(Material::load("Blend"));
        EXPECT_FALSE(Material::load("Value"));
        EXPECT_FALSE(Shader::find("Loop"));
    }
    EXPECT_THAT(log::problems(), testing::UnorderedElementsAre(StartsWith("Cut.png: "), StartsWith("Junk.glb: "),
                                                               StartsWith("Blend.xml:2: "), StartsWith("Value.xml:3: "),
                                                               StartsWith("Shaders/Loop.glsl:2: ")));
}

TEST(RenderAssets, ACompilerErrorNamesTheIncludedFileAndItsLine) {
    const Window window({.size = {8, 8}, .offscreen = true});
    const TestWorld game;
    assets().provide("Shaders/Part.glsl", "float good;\n\nfloat bad = missing;\n");
    // The first include sits in a branch that is not compiled. If it counted as the one inclusion
    // of the part, the second would bring in nothing and the error would be missed.
    assets().provide("Shaders/Whole.glsl", "#ifdef NEVER\n#include \"Part.glsl\"\n#endif\n#include \"Part.glsl\"\n");
    EXPECT_FALSE(Shader::find("Whole")->program(0, {}, false));
    EXPECT_THAT(log::problems(), ElementsAre(StartsWith("Shaders/Part.glsl:3: ")));
}

TEST(RenderAssets, EveryShippedMaterialCompiles) {
    const Window window({.size = {8, 8}, .offscreen = true});
    const TestWorld game;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets().locate("Material"))) {
        if (entry.path().extension() != ".xml")
            continue;
        // Materials are loaded by their path below the asset folder, without the extension.
        const std::string path = entry.path().lexically_relative(platform().assetFolder()).replace_extension();
        const std::shared_ptr<Material> material = Material::load(path);
        ASSERT_TRUE(material && material->shader()) << path;
        // The plain variant is compiled in any case, the merged one only if the shader allows
        // merging; otherwise the plain one is just asked for twice.
        for (const bool merged : {false, material->shader()->allowsMerging()})
            EXPECT_TRUE(material->shader()->program(0, material->keywords(), merged)) << path;
    }
    EXPECT_THAT(log::problems(), testing::IsEmpty());
}

} // namespace
} // namespace tess
