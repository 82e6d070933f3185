/*
 * Steers fish one fixed step at a time and compares their positions and velocities with expected
 * numbers. All the fish of the fixture share one SmallFishInfo, so a test that changes info
 * changes the rules for the whole school at once. Fish are added standing still, and pullOn then
 * lets a single one swim for a step to measure what acts on it. The last two tests need no school:
 * they check how a parameter set is loaded and how a path picks a point.
 */
#include "world/fish/School.h"

#include "economy/save/records/UserFishInfo.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"
#include "world/fish/FT_PathController.h"
#include "world/fish/FishRange.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

constexpr float kStep = 0.02F;

class SchoolTest : public testing::Test {
protected:
    SchoolTest() {
        assets().provide("Prefabs/Model/Fish/Fish_0.xml", R"(<Node name="Fish"/>)");
        record->curFishInfo = std::make_shared<FishInfo>();
    }

    /// A fish that leads itself and heads along z at the default set's middle speed, 17.5.
    SmallFish& add(Vec3 place) {
        SmallFish& fish = *school.add(record, place, school.fish().size());
        fish.node().setRotation({});
        fish.Initialize(info, record, nullptr);
        fish.setIsStop(true);
        school.swim(kStep, {});
        return fish;
    }

    /// The acceleration of one fish's next step, while the others hold still.
    Vec3 pullOn(SmallFish& fish) {
        // The velocity is not put back afterwards, so a second call on the same fish measures from
        // where the first one left it.
        const Vec3 before = fish.velocity;
        fish.setIsStop(false);
        school.swim(kStep, {});
        fish.setIsStop(true);
        return (fish.velocity - before) / kStep;
    }

    // Declared first, so it exists before the members below are built and is destroyed after them.
    TestWorld game;
    Shared<SmallFishInfo> info = std::make_shared<SmallFishInfo>();
    Shared<UserFishInfo> record = std::make_shared<UserFishInfo>();
    School school{Node::create("School"), info};
};

TEST_F(SchoolTest, AFishCoversAShareOfItsSpeedThatGrowsWithTheStep) {
    SmallFish& fish = add({});
    fish.setIsStop(false);
    school.swim(1.0F / 60, {});
    // The share is 7 times the step: at 1/60 s it is about 0.117, which leaves 0.034 of the full
    // 0.292. At 0.2 s it would be 1.4, and the check below shows that it stops at the whole
    // distance, 3.5.
    EXPECT_NEAR(fish.node().position().z, 17.5 / 60 * 7 / 60, 1e-5);
    fish.node().setPosition({});
    school.swim(0.2F, {});
    EXPECT_NEAR(fish.node().position().z, 17.5 * 0.2, 1e-4);
}

TEST_F(SchoolTest, FlockmatesDrawAFishInAndTheNearestPushItOff) {
    SmallFish& fish = add({});
    add({10, 0, 0});
    EXPECT_EQ(pullOn(fish), Vec3()) << "the perception radius itself is out of sight";
    add({5, 0, 0});
    EXPECT_GT(pullOn(fish).x, 1);

    info->cohesionWeight = 0;
    // Placed relative to the fish, because the two measurements above have moved it. With cohesion
    // off, only the push away from a close neighbour is left to show.
    add(fish.position + Vec3(0.5, 0, 0));
    EXPECT_LT(pullOn(fish).x, -1);
}

TEST_F(SchoolTest, CallingOneFishStrengthensTheSpeciesButNotAFarPull) {
    SmallFish& fish = add({});
    Node& bait = Node::create("Bait");
    bait.setPosition({14, 0, 0});
    fish.setTarget(&bait);
    EXPECT_NEAR(glm::length(pullOn(fish)), 3 * 10, 0.01);
    bait.setPosition({16, 0, 0});
    EXPECT_NEAR(glm::length(pullOn(fish)), 3 * 4, 0.01);
    fish.reSetTarget();
    // The raised weight sits in the shared set and outlives the target, yet without a target it
    // pulls on nothing.
    EXPECT_EQ(info->targetWeight, 3);
    EXPECT_LT(glm::length(pullOn(fish)), 0.01);
}

TEST_F(SchoolTest, AFishTurnsAsideFromAnObstacle) {
    Node& rock = Node::create("Rock");
    rock.setPosition({0, 0, 12});
    rock.add<BoxCollider>().setSize(Vec3(4));
    info->obstacleMask = 1;
    SmallFish& fish = add({});
    fish.setIsStop(false);
    for (int step = 0; step < 500; ++step) {
        school.swim(kStep, {});
        ASSERT_FALSE(Bounds::around(rock.position(), Vec3(5)).contains(fish.position));
    }
    EXPECT_GT(fish.position.z, 15);
}

TEST_F(SchoolTest, FishAtOnePointOrAtRestSwimOn) {
    SmallFish& first = add({});
    SmallFish& second = add({});
    // The third fish is far outside the others' sight, so no neighbour can set it going again.
    add({0, 50, 0}).velocity = {};
    for (const Handle<SmallFish>& fish : school.fish())
        fish->setIsStop(false);
    school.swim(kStep, {});
    for (const Handle<SmallFish>& fish : school.fish()) {
        EXPECT_GE(glm::length(fish->velocity), info->MinMoveSpeed - 0.001);
        EXPECT_NEAR(glm::length(fish->node().forward()), 1, 0.001);
    }
    // Two fish at one point have no direction between them, and normalising a zero vector gives
    // NaN. A NaN in either position would make this distance NaN.
    EXPECT_TRUE(std::isfinite(glm::distance(first.position, second.position)));
}

TEST(SmallFishInfo, ASetIsSharedBuildsOnItsStyleAndRefusesAMisspeltName) {
    const TestWorld game;
    assets().provide("Data/SmallFishData/Styles/Calm.xml", R"(<S MinMoveSpeed="1" MaxMoveSpeed="2"/>)");
    assets().provide("Data/SmallFishData/SmallFishInfo_1.xml", R"(<S MaxMoveSpeed="3" style="Calm"/>)");
    assets().provide("Data/SmallFishData/SmallFishInfo_2.xml", R"(<S MaxSpeed="3"/>)");
    EXPECT_EQ(SmallFishInfo::load(1), SmallFishInfo::load(1));
    EXPECT_EQ(SmallFishInfo::load(1)->MinMoveSpeed, 1);
    EXPECT_EQ(SmallFishInfo::load(1)->MaxMoveSpeed, 3);
    // Checked before the second set is loaded, so that the one problem counted at the end must
    // come from its unknown attribute.
    EXPECT_TRUE(log::problems().empty());
    EXPECT_EQ(SmallFishInfo::load(2)->MaxMoveSpeed, 20);
    EXPECT_EQ(log::problems().size(), 1);
}

TEST(PathPoints, TheSearchPrefersFarPointsAndAlwaysEnds) {
    const TestWorld game;
    auto& path = Node::create("Path").add<FT_PathController>();
    const Node& fish = Node::create("Fish");
    EXPECT_EQ(path.getRandomPathItem(nullptr, fish), nullptr);

    auto& far = Node::create("Far").add<FT_PathItem>();
    far.node().setPosition({15, 0, 0});
    path.AddPos(far);
    EXPECT_EQ(path.getRandomPathItem(&far.node(), fish), &far);

    auto& near = Node::create("Near").add<FT_PathItem>();
    path.AddPos(near);
    // A draw that ignored distance would pass all twenty rounds about once in a million runs.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(path.getRandom(fish), &far);
    EXPECT_EQ(path.getRandomPathItem(&far.node(), fish), &near);
}

} // namespace
} // namespace tess
