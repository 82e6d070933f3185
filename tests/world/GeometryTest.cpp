/*
 * Checks the helpers for flight paths, components and transform texts on values that can be worked
 * out by hand.
 */
#include "engine/physics/Collider.h"
#include "support/TestWorld.h"
#include "world/geometry/MathUtils.h"
#include "world/placement/TransformText.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

// Left and right are seen along the flight, so LeftTop is (0, 2) when rising and (4, 2) when
// falling. The depth is the start's.
TEST(Geometry, ControlPointsLieOnTheRectangleOfAFlight) {
    using enum MiddlePosType;
    EXPECT_EQ(Tools::GetMiddlePos({0, 0, 5}, {4, 2, 9}, MPT_LeftTop), Vec3(0, 2, 5));
    // Halfway from the start to the right corner (4, 0).
    EXPECT_EQ(Tools::GetMiddlePos({0, 0, 5}, {4, 2, 9}, MPT_RightMiddle), Vec3(2, 0, 5));
    EXPECT_EQ(Tools::GetMiddlePos({0, 2, 5}, {4, 0, 9}, MPT_LeftTop), Vec3(4, 2, 5));
    // Halfway from the corner (4, 2) to the end.
    EXPECT_EQ(Tools::GetMiddlePos({0, 2, 5}, {4, 0, 9}, MPT_LeftTopMiddle), Vec3(4, 1, 5));
    // Without width, the corner falls on the end.
    EXPECT_EQ(Tools::GetMiddlePos({0, 2, 5}, {0, 0, 9}, MPT_LeftTop), Vec3(0, 0, 5));
}

TEST(Geometry, ACurveBendsHalfwayToItsControlPoint) {
    // The weights at 0.5 are 1/4, 1/2 and 1/4, so y is 4 / 2 = 2.
    EXPECT_EQ(MathUtils::Bezier({0, 0, 0}, {0, 4, 0}, {4, 0, 8}, 0.5F), Vec3(1, 2, 2));
}

TEST(Geometry, PiDivide180IsOneDegree) {
    EXPECT_FLOAT_EQ(MathUtils::piDivide180, glm::radians(1.0F));
}

TEST(Geometry, AComponentIsAddedOnlyWhereItIsMissing) {
    TestWorld game;
    Node& node = Node::create("Box");
    BoxCollider& added = Tools::GetOrAddComponet<BoxCollider>(node);
    EXPECT_EQ(node.get<BoxCollider>(), &added);
    EXPECT_EQ(&Tools::GetOrAddComponet<BoxCollider>(node), &added);
}

TEST(Geometry, TransformTextsHaveFiveDecimals) {
    // The tiny negative number loses its minus sign too.
    EXPECT_EQ(transformText({-19.34F, 2.123456F, -1e-7F}), "(-19.34000, 2.12346, 0.00000)");
}

} // namespace
} // namespace tess
