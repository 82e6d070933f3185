/*
 * Draws small scenes into an offscreen window and checks the colours in the picture or the counts
 * of draw calls and triangles. The fixture sets up one camera, and its tests place renderers
 * before it, take a picture and often change something and look again. Asking for a pixel captures
 * the scene as it stands at that moment, so a change needs no separate draw first. The water test
 * does without the fixture because it needs two worlds, one after the other, in the same window.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Template.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tess {
namespace {

constexpr glm::ivec2 kScreen{64, 64};
const Pixel kNothing(0, 0, 0, 255);
const Pixel kRed(255, 0, 0, 255);
const Pixel kGreen(0, 255, 0, 255);

// Each call makes a new material, so renderers share one only where a test hands them the same
// pointer.
std::shared_ptr<Material> paint(Vec4 color, RenderState state = {}) {
    auto material = std::make_shared<Material>(Shader::find("Unlit"), state);
    material->setVector("_Color", color);
    return material;
}

/// A camera at the origin that sees ten units across at a distance of five.
class Drawing : public testing::Test {
protected:
    // At 90 degrees the view reaches as far to each side as it is deep: from -5 to 5 at z = 5. The
    // screen is 64 pixels square, so one unit there covers 6.4 pixels.
    Drawing() { camera.fieldOfView = 90; }
    // A problem logged during a test fails it, even if all its pixels are right.
    ~Drawing() override { EXPECT_THAT(log::problems(), testing::IsEmpty()); }

    static MeshRenderer& put(Vec3 position, std::shared_ptr<Material> material, const char* shape = "Quad") {
        auto& renderer = Node::create(shape).add<MeshRenderer>();
        renderer.node().setPosition(position);
        renderer.setMesh(Mesh::load(shape));
        renderer.setMaterial(std::move(material));
        return renderer;
    }

    // Screen points count y from the bottom, while row 0 of a bitmap is its top: pixel y 32 is row
    // 64 - 1 - 32 = 31. The point must lie inside the view.
    Pixel seenAt(Vec3 point) const {
        const glm::ivec2 pixel = camera.worldToScreenPoint(point);
        return renderSystem().capture().at(pixel.x, kScreen.y - 1 - pixel.y);
    }

    // The draw comes first so that the counts belong to the scene as it is now and not to an
    // earlier picture.
    static FrameStats drawn() {
        renderSystem().draw();
        return renderSystem().stats();
    }

    // Members are built in this order and destroyed in reverse: the window is there before the
    // world and outlives it and the materials, and the camera needs the world to be created in.
    Window window{{.size = kScreen, .offscreen = true}};
    TestWorld game{{.screenSize = kScreen}};
    Camera& camera = Node::create("Camera").add<Camera>();
    std::shared_ptr<Material> red = paint({1, 0, 0, 1});
    std::shared_ptr<Material> green = paint({0, 1, 0, 1});
};

// Five renderers with one material go out in one call, whatever their shapes. Four of them then
// change, each in a different way, and the very next picture must show it.
TEST_F(Drawing, AMergedRendererCanStillMoveChangeAndGo) {
    MeshRenderer& moved = put({1, 2, 5}, red);
    MeshRenderer& painted = put({1, -2, 5}, red, "Cube");
    MeshRenderer& hidden = put({3, 2, 5}, red, "Sphere");
    MeshRenderer& destroyed = put({3, -2, 5}, red);
    put({3, 0, 5}, red);
    EXPECT_EQ(drawn().drawCalls, 1);
    EXPECT_EQ(seenAt({3, 2, 5}), kRed);

    moved.node().setPosition({1, 0, 5});
    painted.setMaterial(green);
    hidden.node().setActive(false);
    destroyed.node().destroyNow();
    EXPECT_EQ(seenAt({1, 0, 5}), kRed);
    EXPECT_EQ(seenAt({1, -2, 5}), kGreen);
    for (const Vec3& vacated : {Vec3(1, 2, 5), Vec3(3, 2, 5), Vec3(3, -2, 5)})
        EXPECT_EQ(seenAt(vacated), kNothing);
    // Three renderers are left and cost three calls, although the moved quad and the untouched one
    // still have the same material.
    EXPECT_EQ(drawn().drawCalls, 3);

    painted.setMaterial(red);
    // With red back on all three, two seconds are enough for them to be merged into one call
    // again.
    game.wait(2);
    EXPECT_EQ(drawn().drawCalls, 1);
    EXPECT_EQ(seenAt({1, 0, 5}), kRed);
}

TEST_F(Drawing, MergingChangesNeitherLightNorSway) {
    MeshData weed = shapes::sphere();
    // The last number is four times the height, so it differs between vertices, and a merge that
    // lost or mixed up these values would show.
    for (Vertex& vertex : weed.vertices)
        vertex.surface = {0, 0, 0.3f, vertex.position.y * 4};
    MeshRenderer& renderer = put({1, 0, 5}, Material::load("Material/Reef"));
    renderer.setMesh(std::make_shared<Mesh>(weed));
    // Uneven scale together with a turn is the hard case for normals: they need the inverse
    // transpose of the matrix, and turning them like positions would change the shading.
    renderer.node().setLocalScale({3, 5, 3});
    renderer.node().setEulerAngles({20, 70, 0});
    // The merged picture is taken once, when the lambda is made. Each call takes a new one and
    // counts the pixels whose colour is more than 4 away, on a scale of 0 to 255.
    const auto changedPixels = [merged = renderSystem().capture()] {
        const Bitmap now = renderSystem().capture();
        int count = 0;
        for (std::size_t i = 0; i < now.pixels().size(); ++i)
            count += glm::distance(Vec4(now.pixels()[i]), Vec4(merged.pixels()[i])) > 4 ? 1 : 0;
        return count;
    };
    renderer.node().setLayer(1); // It leaves its batch without moving.
    EXPECT_LT(changedPixels(), 4);
    game.wait(1.5);
    // Now many pixels must differ. This proves that the weed does sway, so the comparison above
    // did not pass merely because nothing reacts to these values.
    EXPECT_GT(changedPixels(), 100);
}

TEST_F(Drawing, CullsAndSimplifiesOneByOneMergedOrNot) {
    const auto ball = std::make_shared<Mesh>(shapes::sphere());
    ball->setDistant(Mesh::load("Quad"));
    const int nearTriangles = static_cast<int>(ball->data().indices.size() / 3);
    for (const char* material : {"Material/Reef", "Material/Fish"}) {
        Node& group = Node::create("Group");
        // At z = 2 the view ends at x = 2, so the ball at 14 is culled. The two at z = 4 are drawn
        // in full and the one at z = 15 as a quad, hence 2 * nearTriangles + 2.
        for (const Vec3& position : {Vec3(1, 0, 4), Vec3(2, 0, 4), Vec3(1, 0, 15), Vec3(14, 0, 2)}) {
            MeshRenderer& renderer = put(position, Material::load(material));
            renderer.setMesh(ball);
            renderer.node().setParent(&group);
        }
        EXPECT_EQ(drawn().triangles, 2 * nearTriangles + 2) << material;
        EXPECT_LE(drawn().drawCalls, 2) << material;
        // From here the balls at z = 4 and z = 2 are behind the camera, and the one at z = 15 is
        // only 5 away and gets its full mesh.
        camera.node().setPosition({0, 0, 10});
        EXPECT_EQ(drawn().triangles, nearTriangles) << material;
        camera.node().setPosition({});
        renderSystem().setFocusDistance(10);
        // Child 2 is the third position, z = 15. It lies 5 beyond the focus distance, outside a
        // range of 4, and its two triangles vanish. The focus distance stays set for the second
        // material, but the new renderers start with their default range.
        group.childAt(2).get<MeshRenderer>()->range = 4;
        EXPECT_EQ(drawn().triangles, 2 * nearTriangles) << material;
        group.destroyNow();
    }
}

TEST_F(Drawing, LaterCamerasDrawTheirLayersOverEarlierOnes) {
    put({0, 0, 3}, red);
    put({0, 0, 5}, green).node().setLayer(7);
    auto& second = Node::create("Second").add<Camera>();
    // Bit n of a mask admits layer n, so this camera sees the red quad and the second one only the
    // green quad on layer 7.
    camera.cullingMask = 1;
    second.cullingMask = 1U << 7;
    second.depth = 1;
    // The later camera starts with fresh depth, so green at 5 covers red at 3. Once it keeps the
    // depth, green fails against the nearer red. With depth -1 it draws first and red is painted
    // over it.
    EXPECT_EQ(seenAt({0, 0, 5}), kGreen);
    second.keepDepth = true;
    EXPECT_EQ(seenAt({0, 0, 5}), kRed);
    second.depth = -1;
    EXPECT_EQ(seenAt({0, 0, 5}), kRed);
}

TEST_F(Drawing, SeeThroughThingsBlendBackToFront) {
    const RenderState glass{.blend = Blend::Alpha, .depthWrite = false, .queue = RenderState::kTransparentQueue};
    const auto redGlass = paint({1, 0, 0, 0.5f}, glass);
    put({0, 0, 2}, redGlass);
    put({0, 0, 4}, redGlass);
    put({0, 0, 3}, paint({0, 1, 0, 0.5f}, glass));
    // From back to front, over black, the halves add up to (128, 0, 0), (64, 128, 0) and (159, 64,
    // 0). In order of creation green would come last and give about (96, 128, 0).
    EXPECT_LT(glm::distance(Vec4(seenAt({0, 0, 5})), Vec4(159, 64, 0, 255)), 3);
}

TEST_F(Drawing, ALineFacesTheCameraWhicheverWayItRuns) {
    auto& line = Node::create("Line").add<LineRenderer>();
    line.setMaterial(green);
    // Four points make three sides. The bottom runs to the right and the top to the left, and both
    // must be visible; the left side appears only when the loop is closed.
    line.points = {{-3, -3, 5}, {3, -3, 5}, {3, 3, 5}, {-3, 3, 5}};
    line.startWidth = line.endWidth = 0.6f;
    EXPECT_EQ(seenAt({0, -3, 5}), kGreen);
    EXPECT_EQ(seenAt({0, 3, 5}), kGreen);
    EXPECT_EQ(seenAt({-3, 0, 5}), kNothing);
    line.joining = LineRenderer::Joining::Loop;
    EXPECT_EQ(seenAt({-3, 0, 5}), kGreen);
}

TEST_F(Drawing, PicturesStayUprightThroughTexturesAndImageEffects) {
    Bitmap flag({1, 2}, kGreen);
    // Row 0 is the top, so the flag is red above green, and at scale 10 it fills the view.
    flag.at(0, 0) = kRed;
    const auto printed = paint(Vec4(1));
    printed->setTexture("_MainTex", std::make_shared<Texture>(flag, TextureFilter::Nearest));
    Node& poster = put({0, 0, 5}, printed).node();
    poster.setLocalScale(10);
    EXPECT_EQ(seenAt({0, 3, 5}), kRed);

    const auto copy = std::make_shared<RenderTexture>(kScreen / 2);
    camera.onRendered.connect([&](Graphics& graphics) {
        graphics.setView({});
        graphics.blit(graphics.copyOfTarget(), copy.get(), *paint(Vec4(1)));
    });
    renderSystem().draw();
    // With the handler still connected, the next capture would write into the very texture that
    // the poster is showing.
    camera.onRendered.clear();
    printed->setTexture("_MainTex", copy);
    EXPECT_EQ(seenAt({0, 3, 5}), kRed);
    EXPECT_EQ(seenAt({0, -3, 5}), kGreen);
}

TEST_F(Drawing, AMipmappedPictureFarAwayIsTheMeanOfItsPixels) {
    // Odd sizes on the way down: 30 x 18, 15 x 9, 7 x 4, 3 x 2, 1 x 1. A missing level would make it black.
    Bitmap stripes({60, 36}, kRed);
    // Every other column turns green, 30 of 60, so the mean is (127.5, 127.5, 0).
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 1; x < stripes.width(); x += 2)
            stripes.at(x, y) = kGreen;
    for (const auto& [filter, place] :
         {std::pair(TextureFilter::FastMipmaps, Vec3(-2, 0, 5)), std::pair(TextureFilter::Mipmaps, Vec3(2, 0, 5))}) {
        const auto printed = paint(Vec4(1));
        printed->setTexture("_MainTex", std::make_shared<Texture>(stripes, filter));
        // The picture is now about 0.2 * 6.4 = 1.28 pixels wide. A single sample of the full size
        // would be pure red or pure green.
        put(place, printed).node().setLocalScale(0.2F);
        const Vec4 seen(seenAt(place));
        EXPECT_LT(glm::distance(seen, Vec4(128, 128, 0, 255)), 3) << seen.x << ' ' << seen.y << ' ' << seen.z;
    }
}

TEST(Water, LooksTheSameHoweverOftenItWasDrawnAndLeavesTheDiceAlone) {
    const Window window({.size = kScreen * 4, .offscreen = true});
    // Returns the last picture and the next random bits. If drawing moved the water on or used up
    // a random number, the run that draws each frame would differ from the one that does not.
    const auto play = [](bool drawEveryFrame) {
        TestWorld game({.screenSize = kScreen * 4});
        Node::create("Camera").add<Camera>().node().setPosition({0, -4, -6});
        instantiate("Prefabs/Environment/Water");
        for (int frame = 0; frame < 10; ++frame) {
            game.frames();
            if (drawEveryFrame)
                renderSystem().draw();
        }
        return std::pair(renderSystem().capture(), rng().bits());
    };
    const auto once = play(false);
    EXPECT_TRUE(once == play(true));
    // Two empty pictures would be equal as well, so the water must also cover every pixel.
    EXPECT_EQ(std::ranges::count(once.first.pixels(), kNothing), 0);
}

} // namespace
} // namespace tess
