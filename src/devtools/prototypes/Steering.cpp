// Experiments in moving things and cameras with the mouse and keys. Only their scenes name them.

#include "devtools/prototypes/Sketching.h"
#include "engine/render/Camera.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/UISystem.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace tess {
namespace {

/// Follows the held mouse at its own depth and height.
struct testDrag : Component {
    void update() override {
        if (!input().mouseHeld(MouseButton::Left))
            return;
        const Camera& camera = Sketching::mainCamera();
        // The node's own depth from the camera is handed back to screenToWorldPoint, so the point
        // under the mouse is taken at that depth.
        const Vec3 point =
            camera.screenToWorldPoint({input().mousePosition(), camera.worldToScreenPoint(node().position()).z});
        node().setPosition({point.x, node().position().y, point.z});
        node().lookAt(point);
    }
};

/// W, S, A and D change how far it turns in each frame.
struct testRotate : Component {
    float speed = 10;
    Vec2 angles;

    static float axis(Key more, Key less) {
        return (input().keyHeld(more) ? 1.0F : 0.0F) - (input().keyHeld(less) ? 1.0F : 0.0F);
    }

    void start() override {
        const Vec3 up = node().up();
        log::info("({:.1f}, {:.1f}, {:.1f})", up.x, up.y, up.z);
    }

    void update() override {
        // angles adds up and is applied anew in each frame, so it works as a speed: at the default
        // speed, W held for a second adds 10, and after release the node keeps turning by that
        // much per frame.
        angles += Vec2(axis(Key::W, Key::S), axis(Key::A, Key::D)) * speed * Time::delta();
        node().rotate({angles.x, 0, 0});
        node().rotate({0, angles.y, 0});
    }
};

/// A camera that circles a target: the right button pans, the left orbits, and the wheel steps nearer.
struct testRotate2 : Component {
    static constexpr float kPan = 15;
    static constexpr float kOrbit = 5;
    static constexpr float kStep = 0.5F;

    Handle<Node> target;
    float speed = 1;

    static void describe(Attributes& attributes) {
        attributes.add("target", &testRotate2::target);
        attributes.add("speed", &testRotate2::speed);
    }

    void update() override {
        Node& camera = node();
        const Vec2 moved = input().mouseAxes();
        camera.rotateAround(target->position(), kUp, speed * Time::delta());
        // Moves against the mouse along the camera's own axes, so the scene seems to follow the
        // pointer.
        if (input().mouseHeld(MouseButton::Right))
            camera.setPosition(camera.position() - camera.rotation() * Vec3(moved, 0) * kPan * Time::delta());
        if (input().mouseHeld(MouseButton::Left)) {
            camera.rotateAround(target->position(), kUp, moved.x * kOrbit);
            // right() is read after the turn above, so it is the camera's new sideways axis.
            camera.rotateAround(target->position(), camera.right(), -moved.y * kOrbit);
        }
        // sign() leaves -1, 0 or 1, so a wheel movement of any size steps half a unit.
        camera.setPosition(camera.position() + camera.forward() * glm::sign(input().wheel()) * kStep);
    }
};

/// A camera over a map: the left button pans, the right orbits the point that it was pressed on, and the wheel zooms.
struct TestCameraCtrl : Component {
    static constexpr float kPanPerPixel = 0.02F;
    static constexpr float kLowest = 10, kHighest = 50;
    static constexpr float kLeastPitch = 30, kMostPitch = 70;
    // Bit 9 alone, the same layer number as HexTest's kPlaneLayer.
    static constexpr std::uint32_t kPlaneMask = 512;

    float sizeMoveSpeed = 10;
    float targetRotateSpeed = 10;
    float horizonMin_X = -50, horizonMax_X = 50, horizonMin_Z = -150, horizonMax_Z = 50;
    Vec2 lastPointer;
    Vec2 pressedAt;
    std::optional<Vec3> pivot;

    void update() override {
        const Vec2 pointer = input().mousePosition();
        // Updated before the UI check, so that a pointer coming back from the UI doesn't bring one
        // large jump.
        const Vec2 moved = pointer - std::exchange(lastPointer, pointer);
        if (uiSystem().isPointerOverUI())
            return;
        if (input().mouseHeld(MouseButton::Left) && !input().mouseDown(MouseButton::Left))
            pan(moved);
        zoom(input().wheel());
        if (input().mouseDown(MouseButton::Right)) {
            const std::optional<RaycastHit> hit =
                physics::raycast(Sketching::mouseRay(), physics::kUnlimited, kPlaneMask);
            // A press that misses the plane clears the old pivot, and holding the button then does
            // nothing.
            pivot = hit ? std::optional(hit->point) : std::nullopt;
            pressedAt = pointer;
        }
        // The turn grows with the distance from the press, not with the last movement: 100 pixels
        // at speed 10 and 0.02 seconds are 20 degrees in that frame, and holding still goes on
        // turning.
        if (input().mouseHeld(MouseButton::Right) && pivot)
            orbit(*pivot, (pointer - pressedAt) * targetRotateSpeed * Time::delta());
    }

    void pan(Vec2 pixels) const {
        const Vec3 from = node().position();
        // 100 pixels to the right move the camera 2 units to its left. The height is kept below,
        // so of forward only the horizontal part counts.
        const Vec3 to = from - (node().right() * pixels.x + node().forward() * pixels.y) * kPanPerPixel;
        node().setPosition(
            {glm::clamp(to.x, horizonMin_X, horizonMax_X), from.y, glm::clamp(to.z, horizonMin_Z, horizonMax_Z)});
    }

    void zoom(float wheel) const {
        const Vec3 to = node().position() + node().forward() * wheel * sizeMoveSpeed * Time::delta();
        // A step that would leave the range is dropped whole, not shortened: at height 11, one
        // that goes down by 2 does nothing.
        if (to.y >= kLowest && to.y <= kHighest)
            node().setPosition(to);
    }

    void orbit(Vec3 centre, Vec2 degrees) const {
        const float pitch = node().eulerAngles().x;
        node().rotateAround(centre, kUp, degrees.x);
        // Turns only by what the limits allow: at pitch 65 with degrees.y -10, the goal 75 is
        // clamped to 70 and the turn is 5.
        node().rotateAround(centre, node().right(), glm::clamp(pitch - degrees.y, kLeastPitch, kMostPitch) - pitch);
    }
};

} // namespace

TESS_COMPONENT(testDrag);
TESS_COMPONENT(testRotate);
TESS_COMPONENT(testRotate2);
TESS_COMPONENT(TestCameraCtrl);

} // namespace tess
