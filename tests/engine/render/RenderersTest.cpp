/*
 * Checks the camera's conversions, skinning, particles and the render system in a test world
 * without a window. Results are read as numbers from the components, so the tests need no picture.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(Camera, ConvertsBetweenScreenAndWorld) {
    const TestWorld game;
    auto& camera = Node::create("Camera").add<Camera>();
    camera.fieldOfView = 90;
    camera.node().setPosition({0, 1, 0});
    camera.node().setEulerAngles({0, 90, 0});
    const Vec3 point(5, 6, -5);
    // Turned by 90 degrees, the camera looks along +x and has the point 5 ahead, 5 up and 5 to the
    // right. Five up is the top edge, 720, and five right is 360 pixels from the middle: 640 + 360
    // = 1000. The third number is the depth.
    EXPECT_LT(glm::distance(camera.worldToScreenPoint(point), Vec3(1000, 720, 5)), 0.01);

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.worldToScreenPoint(point);
        EXPECT_LT(glm::distance(camera.screenToWorldPoint(onScreen), point), 0.001);
        const Ray ray = camera.screenPointToRay(onScreen);
        // Going the measured distance along the ray reaches the point only if the ray's direction
        // has length one.
        EXPECT_LT(glm::distance(ray.at(glm::distance(ray.origin, point)), point), 0.001);
    }
}

TEST(SkinnedMeshRenderer, FollowsBonesFoundByName) {
    const TestWorld game;
    MeshData shape = shapes::quad();
    shape.boneNames = {"Hip", "Lost"};
    shape.bindPoses = {Mat4(1), Mat4(1)};
    // The first vertex has default weights, the second is split evenly between the two bones, and
    // the others have no entry.
    shape.boneWeights = {{}, {{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}}};
    Node& body = Node::create("Body");
    Node::create("Hip", &body).setPosition({0, 0, 4});
    auto& skin = Node::create("Skin", &body).add<SkinnedMeshRenderer>();
    skin.setMesh(std::make_shared<Mesh>(shape));

    const std::vector<Vertex>& bent = skin.posed().data().vertices;
    // The hip is at z = 4 and pulls the first vertex all the way. The second gets half of that, 2,
    // as the bone that was not found adds nothing, and the third stays at 0.
    EXPECT_EQ(Vec3(bent[0].position.z, bent[1].position.z, bent[2].position.z), Vec3(4, 2, 0));
}

TEST(ParticleEmitter, PlaysOnceEachTimeItIsShown) {
    TestWorld game;
    assets().provide("Puff.xml", "<ParticleEmitter name='Puff' delay='0.5' lifetime='1' velocity='0 2 0'/>");
    auto& emitter = instantiate("Puff")->require<ParticleEmitter>();
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_FALSE(emitter.particle(0));
        game.wait(1);
        // After one second the particle is 0.5 old because of the delay, and 0.5 * 2 = 1 high. A
        // second later its age of 1.5 exceeds its lifetime.
        EXPECT_NEAR(emitter.particle(0).value().position.y, 1, 0.001);
        game.wait(1);
        EXPECT_FALSE(emitter.particle(0));
        // Hiding and showing the node must start the emitter afresh, delay included, so the second
        // round expects the same.
        emitter.node().setActive(false);
        emitter.node().setActive(true);
    }
}

TEST(RenderSystem, RunsWithoutAContext) {
    const TestWorld game;
    Node::create("Camera").add<Camera>();
    for (const char* path :
         {"Prefabs/Environment/Water", "Prefabs/Effect/Effects_DecorationAppears", "Prefabs/Effect/Effects_FishPlay"})
        EXPECT_TRUE(instantiate(path)) << path;
    EXPECT_EQ(renderSystem().capture().size(), platform().screenSize());
    EXPECT_TRUE(log::problems().empty());
}

} // namespace
} // namespace tess
