/*
 * Drives the small scene scripts through a test world and checks what they leave behind in the
 * nodes. Each test builds its scene from a piece of XML or from bare nodes, runs the script by a
 * direct call, by adding its component or by letting frames pass, and then reads back sprites,
 * bounds, materials or positions. The fixture makes a fresh TestWorld for each test, so nothing
 * placed in one scene reaches the next.
 */
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "platform/Input.h"
#include "support/TestWorld.h"
#include "world/scripts/BorderRange.h"
#include "world/scripts/CheckRangeUtils.h"
#include "world/scripts/LookAtUtils.h"
#include "world/scripts/MeshCombineUtils.h"
#include "world/scripts/ModelDrages.h"
#include "world/scripts/RayClick.h"
#include "world/scripts/SkinnedMeshCombine.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

class SceneScripts : public testing::Test {
protected:
    static Node& build(std::string xml) {
        assets().provide("Test.xml", std::move(xml));
        return *instantiate("Test");
    }

    static Node& at(Vec3 place) {
        Node& node = Node::create("Point");
        node.setPosition(place);
        return node;
    }

    TestWorld game;
};

TEST_F(SceneScripts, AFlipBookTurnsEveryThirdFrameAndSkipsItsLastPage) {
    // Held by a Handle and not a reference, because the node is destroyed during the test and the
    // handle then turns false.
    const Handle<Node> book = build(R"(<Image name="Book"><AutoDestroy/>
        <SpriteSwitchTool allSp="UI/Icon/coin, UI/Icon/star, UI/Icon/heart"/></Image>)");
    for (const char* page : {"coin", "star", "coin", "star"}) {
        game.frames(3);
        EXPECT_TRUE(book->require<Image>().sprite()->path().ends_with(page));
    }
    game.wait(1.7);
    EXPECT_TRUE(book);
    game.wait(0.2);
    EXPECT_FALSE(book);
}

TEST_F(SceneScripts, RangesAreLaidOutFromTheAttacker) {
    using namespace CheckRangeUtils;
    Node& attacker = at({0, 0, 0});
    // The target is 7 up, but only its direction on the ground counts, so the attacker faces along
    // x. The checks below rely on that heading.
    LookAtUtils::LookAtTarget2D(&attacker, &at({1, 7, 0}));
    // A sector of 90 degrees reaches 45 to each side. The point (2, 1.9) lies at about 43.5
    // degrees and is in, while (2, 2.1) lies at about 46.4 and is out.
    EXPECT_TRUE(CheckSectorRange(attacker, at({2, 0, 1.9}), 5, 90));
    EXPECT_FALSE(CheckSectorRange(attacker, at({2, 0, 2.1}), 5, 90));
    // This rectangle starts at the attacker and runs 4 forward and 1 to each side. The middle
    // variant is centred on the attacker, so it runs 2 forward and 2 back.
    EXPECT_TRUE(CheckRectangleRange(attacker, at({3.9, 0, 0.9}), 4, 2));
    EXPECT_FALSE(CheckRectangleRange(attacker, at({-1, 0, 0}), 4, 2));
    EXPECT_TRUE(CheckRectangleMiddleRange(attacker, at({-1.9, 0, 0}), 4, 2));
    EXPECT_FALSE(CheckRectangleMiddleRange(attacker, at({2.1, 0, 0}), 4, 2));
    EXPECT_TRUE(CheckRectangleRange2({0, 0}, {0, -4}, 4, 2));
    EXPECT_FALSE(CheckRectangleMiddleRange2(Vec2(0, 0), Vec2(0.5, 0), 4, 2));

    Node& tank = at({});
    tank.setLocalScale(10);
    EXPECT_EQ(BorderRange(tank, 0.5).bounds().max, Vec3(2.5, 2.5, 4.5));
}

TEST_F(SceneScripts, CombinedMeshesStayWhereTheyStood) {
    Node& root = build(R"(<Node name="Root" position="9 0 0">
        <MeshRenderer name="A" mesh="Cube" material="Material/Reef" position="-2 0 0"/>
        <MeshRenderer name="B" mesh="Cube" material="Material/Reef" scale="2"/></Node>)");
    MeshCombineUtils::MeshCombine(root);
    const auto& whole = root.require<MeshRenderer>();
    // A spans 6.5 to 7.5 along x and B spans 8 to 10. The joined mesh hangs on the root, which
    // itself stands at 9, so its vertices must be relative to the root or that offset would count
    // twice.
    EXPECT_TRUE(nearlyEqual(whole.bounds().min, {6.5, -1, -1}));
    EXPECT_TRUE(nearlyEqual(whole.bounds().max, {10, 1, 1}));
    EXPECT_TRUE(whole.isActiveAndEnabled() && whole.material());
    EXPECT_FALSE(root.child("A").activeSelf());
}

TEST_F(SceneScripts, CombinedSkinsKeepTheirOwnBonesAndColours) {
    Node& root = Node::create("Root");
    const Pixel colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 3; ++i) {
        const std::string bone = "Bone" + std::to_string(i);
        Node::create(bone, &root).setPosition({i, 0, 0});
        auto& part = Node::create("Part", &root).add<SkinnedMeshRenderer>();
        // The three meshes are alike but for the name of their bone. Joining them without
        // renumbering the bones would hang every vertex on the same one.
        part.setMesh(std::make_shared<Mesh>(MeshData{
            .vertices = {{.uv = Vec2(0.5)}}, .boneWeights = {{}}, .boneNames = {bone}, .bindPoses = {Mat4(1)}}));
        part.setMaterial(Material::load("Material/Unlit"));
        // The texture goes on the part's own material, since on a shared one the last colour would
        // replace the others.
        part.ownMaterial().setTexture("_MainTex", std::make_shared<Texture>(Bitmap({2, 2}, colours[i])));
    }
    // Adding the component does the joining at once; no frame passes before the result is read.
    root.add<SkinnedMeshCombine>();

    auto& whole = root.require<SkinnedMeshRenderer>();
    const Bitmap& atlas = whole.material()->texture()->bitmap();
    for (int i = 0; i < 3; ++i) {
        const Vertex vertex = whole.posed().data().vertices.at(i);
        EXPECT_EQ(vertex.position, Vec3(i, 0, 0));
        // The v coordinate grows upwards while the bitmap's rows count downwards, hence the flip.
        const glm::ivec2 texel(Vec2(vertex.uv.x, 1 - vertex.uv.y) * Vec2(atlas.size()));
        EXPECT_EQ(atlas.at(texel.x, texel.y), colours[i]);
    }
}

TEST_F(SceneScripts, AnEntityIsGreyedOutAndBack) {
    Node& entity = build(R"(<RayClick name="E"><MeshRenderer name="Mode" material="Material/Reef"/></RayClick>)");
    auto& editor = entity.require<RayClick>();
    // This has to come before the greying, because what is saved here is what the reset puts back.
    editor.saveEditorMaterials(&entity);
    RayClick::setEditorGoGray(&entity);
    EXPECT_EQ(entity.child<Renderer>("Mode").material(), Material::load("Material/Editor/Mat_Gray"));
    editor.reSetEditorGoMaterial(&entity);
    EXPECT_EQ(entity.child<Renderer>("Mode").material(), Material::load("Material/Reef"));
    EXPECT_TRUE(RayClick::ornamentPosTigger() && RayClick::ornamentPosItem());
}

TEST_F(SceneScripts, ADraggedModelStaysUnderTheMouse) {
    auto& camera = Node::create("3DCamera").add<Camera>();
    camera.node().add<ModelDrages>();
    Node& model = at({0, 0, 10}).add<BoxCollider>().node();
    const Vec2 middle = camera.pixelSize() / 2.0F;
    input().sendPointerDown(middle);
    // A frame passes after each event, so that the press has picked the model before the pointer
    // moves.
    game.frames();
    input().sendPointerMove(middle + Vec2(200, 50));
    game.frames();
    // The third coordinate is the distance from the camera: the drag must keep the model 10 away.
    EXPECT_LT(glm::distance(camera.worldToScreenPoint(model.position()), Vec3(middle + Vec2(200, 50), 10)), 0.01);
}

} // namespace
} // namespace tess
