/*
 * Turns script commands into input events and runs the frames in which the game meets them. Each
 * handler reads its arguments, sends to the driver's Input and then runs a frame, so a press and
 * its release fall in different frames. The single events leave a finger, button or key down until
 * a later command lifts it, while the drags and "key" finish what they begin.
 */
#include "platform/Input.h"
#include "play/Driver.h"
#include "play/Pointer.h"

#include <glm/common.hpp>

#include <string_view>

namespace tess {
namespace {

constexpr int kLastFinger = 9;
constexpr int kFramesOfADrag = 20;
constexpr double kMostNotches = 1000;

constexpr std::string_view kRightButton = "right";

/// What a pointer event does with the right mouse button, where the finger is named `right`.
enum class RightButton { Stays, GoesDown, GoesUp };

/// By a finger, or by the right mouse button where a finger is named `right`.
template <void (Input::*send)(glm::vec2, int), RightButton right>
void pointerEvent(Call call) {
    const glm::vec2 point = readPoint(call.arguments);
    // Only peeked at, since a finger number or nothing may stand here instead. With nothing,
    // finger 0 is meant.
    const bool isRightButton = call.arguments.peek() == kRightButton;
    int finger = 0;
    if (isRightButton)
        call.arguments.word();
    else if (!call.arguments.empty())
        finger = call.arguments.integer(0, kLastFinger);
    call.arguments.end();
    Input& input = call.driver.input();
    if (isRightButton) {
        // The right button goes down and up where the mouse is, so the mouse goes to the point first.
        input.sendPointerMove(point);
        // For a move, the pointer move above is the whole event.
        if constexpr (right != RightButton::Stays)
            input.sendMouseButton(MouseButton::Right, right == RightButton::GoesDown);
    } else {
        (input.*send)(point, finger);
    }
    call.driver.runFrames(1);
}

// Takes 22 frames: one for the press, 20 for the moves and one for the release. From x 100 to x
// 300, the first move goes to 110 and the last to 300.
void drag(Call call) {
    const glm::vec2 from = readPoint(call.arguments);
    const glm::vec2 to = readPoint(call.arguments);
    call.arguments.end();
    call.driver.input().sendPointerDown(from);
    call.driver.runFrames(1);
    for (int frame = 1; frame <= kFramesOfADrag; ++frame) {
        // The cast matters: dividing the integers would give 0 until the last frame, and the
        // pointer would jump.
        call.driver.input().sendPointerMove(glm::mix(from, to, static_cast<float>(frame) / kFramesOfADrag));
        call.driver.runFrames(1);
    }
    call.driver.input().sendPointerUp(to);
    call.driver.runFrames(1);
}

void dragTwo(Call call) {
    // Where the first finger lands and lifts, then the second.
    std::array<glm::vec2, 4> points;
    for (glm::vec2& point : points)
        point = readPoint(call.arguments);
    call.arguments.end();
    // Both events go out before the frame runs, so the fingers advance together. Share 0 is where
    // a finger lands, share 1 where it lifts.
    const auto sendBoth = [&](void (Input::*send)(glm::vec2, int), float share) {
        (call.driver.input().*send)(glm::mix(points[0], points[1], share), 0);
        (call.driver.input().*send)(glm::mix(points[2], points[3], share), 1);
        call.driver.runFrames(1);
    };
    sendBoth(&Input::sendPointerDown, 0);
    for (int frame = 1; frame <= kFramesOfADrag; ++frame)
        sendBoth(&Input::sendPointerMove, static_cast<float>(frame) / kFramesOfADrag);
    sendBoth(&Input::sendPointerUp, 1);
}

// The name is the rest of the line, so it may hold spaces. Each entry of downs gets a frame of its
// own: {true, false} presses in one and releases in the next.
void keyEvents(Call call, std::initializer_list<bool> downs) {
    const std::string name = call.arguments.rest();
    const std::optional<int> code = keyCodeNamed(name);
    if (!code)
        refuse("there is no key \"{}\"", name);
    for (const bool down : downs) {
        // A known code may have no Key. Nothing is sent then, but the frame still runs.
        if (const std::optional<Key> key = keyOfCode(*code))
            call.driver.input().sendKey(*key, down);
        call.driver.runFrames(1);
    }
}

void turnWheel(Call call) {
    const double notches = call.arguments.number(-kMostNotches, kMostNotches);
    call.arguments.end();
    call.driver.input().sendWheel(static_cast<float>(notches));
    call.driver.runFrames(1);
}

void typeText(Call call) {
    call.driver.input().sendText(call.arguments.rest());
    call.driver.runFrames(1);
}

const Commands kCommands{
    {"down", "X Y [FINGER|right]", pointerEvent<&Input::sendPointerDown, RightButton::GoesDown>},
    {"move", "X Y [FINGER|right]", pointerEvent<&Input::sendPointerMove, RightButton::Stays>},
    {"up", "X Y [FINGER|right]", pointerEvent<&Input::sendPointerUp, RightButton::GoesUp>},
    {"drag", "X Y X Y", drag},
    {"drag-two", "X Y X Y X Y X Y", dragTwo},
    {"key", "NAME",
     [](Call call) {
         keyEvents(call, {true, false});
     }},
    {"keydown", "NAME", [](Call call) { keyEvents(call, {true}); }},
    {"keyup", "NAME", [](Call call) { keyEvents(call, {false}); }},
    {"wheel", "NOTCHES", turnWheel},
    {"type", "TEXT", typeText},
};

} // namespace
} // namespace tess
