/*
 * Casts rays and spheres at colliders and moves colliders through a trigger. The same cube is
 * built in three ways, as a box, a convex mesh and a plain mesh, and must answer the casts alike.
 * Queries are made straight after a change, without a frame between, while the sensor's signals
 * are awaited over a few frames.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Assets.h"
#include "engine/physics/TriggerSensor.h"
#include "engine/scene/Template.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

// Each is a cube of side 2 around the origin.
const char* const kCubes[] = {
    R"(<BoxCollider scale="2" rotation="0 90 0" trigger="true"/>)",
    R"(<MeshCollider scale="2" rotation="0 90 0" mesh="Cube" convex="true"/>)",
    R"(<MeshCollider scale="2" rotation="0 90 0" mesh="Cube"/>)",
};

class Physics : public testing::Test, public TestWorld {
protected:
    static Node& make(const std::string& xml, Vec3 position = {}) {
        // The name is derived from the XML, so equal XML shares one asset and different shapes do
        // not replace each other.
        const std::string path = std::to_string(std::hash<std::string>()(xml));
        assets().provide(path + ".xml", xml);
        Node& node = *instantiate(path);
        node.setPosition(position);
        return node;
    }
};

TEST_F(Physics, EveryShapeGivesTheSameHits) {
    struct Case {
        Ray ray;
        float radius;
        std::optional<float> distance;
    };
    // The top face lies at y = 1. A sphere of radius 1 falling from 5 stops with its centre at 2,
    // after 3. At x = 1.6 it meets the edge 0.6 to the side, so its centre is 0.8 above it, at
    // 1.8, after 3.2. At 1.8 on both axes the corner is about 1.13 away, which is a miss.
    const Case cases[] = {
        {{{0.3F, 100, 0.2F}, -kUp}, 0, 99},
        {{{0.3F, 5, 0.2F}, -kUp}, 1, 3},
        {{{1.6F, 5, 0}, -kUp}, 1, 3.2F}, // Grazes an edge.
        {{{1.8F, 5, 1.8F}, -kUp}, 1, std::nullopt},
        {{{1.1F, 5, 0}, -kUp}, 0, std::nullopt},
        {{{0, 0.5F, 0}, -kUp}, 0, std::nullopt}, // Starts inside.
        {{{0, 5, 0}, kUp}, 1, std::nullopt},
    };
    for (const char* cube : kCubes) {
        Node& node = make(cube);
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{}, case {}", cube, &test - cases));
            const std::optional<RaycastHit> hit = physics::sphereCast(test.ray, test.radius);
            ASSERT_EQ(hit.has_value(), test.distance.has_value());
            if (hit) {
                EXPECT_NEAR(hit->distance, *test.distance, 0.02);
                EXPECT_NEAR(hit->point.y, 1, 0.02);
                // The edge case has the flattest normal, with a y of 0.8.
                EXPECT_GT(hit->normal.y, 0.7);
            }
        }
        // Removed at once, or the next shape would be tested together with this one.
        node.destroyNow();
    }
}

TEST_F(Physics, QueriesSeeThisFramesPosesLayersAndSwitches) {
    Node& far = make(kCubes[1], {0, 0, 20});
    Node& near = make(kCubes[0], {9, 0, 10});
    const Ray ray{{}, kForward};
    EXPECT_EQ(physics::raycast(ray)->node, &far);
    // The front face of the far cube is at 19, just beyond the limit of 18.
    EXPECT_FALSE(physics::raycast(ray, 18));

    near.setPosition({0, 0, 10});
    // The order matters: hits are expected from near to far.
    EXPECT_THAT(physics::raycastAll(ray), testing::ElementsAre(testing::Field(&RaycastHit::node, &near),
                                                               testing::Field(&RaycastHit::node, &far)));
    near.setLayer(physics::kIgnoreRaycastLayer);
    far.require<Collider>().setEnabled(false);
    EXPECT_FALSE(physics::raycast(ray));
    // Naming the layer in the mask finds the near cube again; the far one is disabled and stays
    // out.
    EXPECT_TRUE(physics::raycast(ray, 50, 1U << physics::kIgnoreRaycastLayer));
}

TEST_F(Physics, ASensorHearsOfEachColliderThatEntersLeavesOrIsDestroyed) {
    TriggerSensor& sensor = make(kCubes[0]).add<TriggerSensor>();
    std::string heard;
    sensor.entered.connect([&](auto) { heard += '+'; });
    sensor.left.connect([&](auto) { heard += '-'; });

    // Turned by 45 degrees, it shows a face to the sensor's corner. That face is 1.9 * 1.414 - 1 =
    // 1.69 from the centre and the corner 1.41, so there is a gap. At 1.5 the face comes to 1.12
    // and they overlap.
    Node& diamond = make(kCubes[1], {1.9F, 0, 1.9F});
    diamond.setEulerAngles({0, 45, 0});
    frames(2);
    EXPECT_EQ(heard, "") << "only the boxes around them overlap";

    diamond.setPosition({1.5F, 0, 1.5F});
    Node& second = make(kCubes[1]);
    frames(2);
    diamond.setPosition({5, 0, 0});
    frames(2);
    EXPECT_EQ(sensor.touching().size(), 1);
    second.destroy();
    frames(3);
    // Two entries, then one exit by moving away and one by destruction.
    EXPECT_EQ(heard, "++--");
}

} // namespace
} // namespace tess
