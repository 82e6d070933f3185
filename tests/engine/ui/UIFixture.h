#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "platform/Input.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace glm {

inline void PrintTo(const vec2& value, std::ostream* out) {
    *out << value.x << ' ' << value.y;
}

} // namespace glm

namespace tess {

MATCHER_P2(IsNear, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.1F;
}

/// A canvas on a screen where a pixel is a canvas unit. A test fails if it leaves a problem behind.
class UIFixture : public testing::Test, public TestWorld {
protected:
    explicit UIFixture(Profile profile = Profile::Desktop)
        : TestWorld({.profile = profile, .screenSize = {1920, 1080}}) {}

    void TearDown() override { EXPECT_THAT(log::problems(), testing::IsEmpty()); }

    void build(const std::string& widgets) {
        assets().provide("Test.xml", "<Canvas name='Canvas'>" + widgets + "</Canvas>");
        canvas = instantiate("Test");
        frames();
    }

    template <class T = RectTransform>
    T& at(std::string_view path) const {
        return canvas->child<T>(path);
    }

    Vec2 centerOf(std::string_view path) const { return at(path).screenRect().center(); }

    void press(Vec2 point, int finger = 0) {
        input().sendPointerDown(point, finger);
        frames();
    }

    void release(Vec2 point, int finger = 0) {
        input().sendPointerUp(point, finger);
        frames();
    }

    void click(Vec2 point) {
        press(point);
        release(point);
    }

    /// Presses and moves in ten frames, and keeps holding.
    void drag(Vec2 from, Vec2 by) {
        press(from);
        for (int step = 1; step <= 10; ++step) {
            input().sendPointerMove(from + by * (static_cast<float>(step) / 10));
            frames();
        }
    }

    Handle<Node> canvas;
};

} // namespace tess
