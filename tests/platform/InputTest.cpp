/*
 * Feeds pointer, wheel, button, key and text events to an Input and checks what the following
 * frames report. Events sent between frames take effect in nextFrame, which may hold some back for
 * later frames so that a press is not lost under its release. On a phone the pointer is a finger,
 * and the wheel and the right button become a pair of gesture fingers kept apart from the real
 * touches. The two helpers each step one frame and return what there is to compare.
 */
#include "platform/Input.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::ElementsAre;

// Each call uses up a frame. The phases keep the order of the touches, and the list is empty when
// there are none.
std::vector<TouchPhase> phasesNextFrame(Input& input) {
    input.nextFrame();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : input.touches())
        phases.push_back(touch.phase);
    return phases;
}

TEST(Input, AClickWithinOneFrameIsAPressAndThenARelease) {
    for (const Profile profile : {Profile::Desktop, Profile::Phone}) {
        Input input(profile);
        // All four events arrive before the first frame. The press gets that frame to itself, so
        // the position is still where the pointer went down, and the rest waits.
        input.sendPointerDown({10, 20});
        input.sendPointerMove({12, 20});
        input.sendPointerUp({14, 20});
        input.sendPointerMove({500, 500});

        input.nextFrame();
        EXPECT_TRUE(input.mouseDown() && input.mouseHeld() && !input.mouseUp());
        EXPECT_EQ(input.mousePosition(), glm::vec2(10, 20));
        EXPECT_EQ(input.mouseAxes(), glm::vec2(0));
        EXPECT_EQ(input.touchCount(), profile == Profile::Phone ? 1 : 0);

        input.nextFrame();
        EXPECT_TRUE(!input.mouseDown() && !input.mouseHeld() && input.mouseUp());
        EXPECT_EQ(input.mousePosition(), glm::vec2(14, 20));
        // The pointer went from 10 to 14 between the two frames, and an axis is a tenth of the
        // distance: 4 * 0.1 = 0.4. The move to 500 was sent after the release and must not count
        // yet.
        EXPECT_FLOAT_EQ(input.mouseAxes().x, 0.4f);

        input.nextFrame();
        EXPECT_FALSE(input.mouseUp());
    }
}

TEST(Input, TwoFingersGoThroughTheirPhasesAndTheMouseFollowsTheFirst) {
    using enum TouchPhase;
    Input input(Profile::Phone);
    input.sendPointerDown({1, 1}, 0);
    EXPECT_THAT(phasesNextFrame(input), ElementsAre(Began));
    input.sendPointerDown({9, 9}, 1);
    EXPECT_THAT(phasesNextFrame(input), ElementsAre(Stationary, Began));
    input.sendPointerMove({2, 1}, 0);
    input.sendPointerMove({8, 9}, 1);
    EXPECT_THAT(phasesNextFrame(input), ElementsAre(Moved, Moved));
    EXPECT_EQ(input.mousePosition(), glm::vec2(2, 1));

    input.sendPointerUp({2, 1}, 0);
    EXPECT_THAT(phasesNextFrame(input), ElementsAre(Ended, Stationary));
    // Finger 1 is still down, so the mouse stays held although the finger it followed has ended.
    EXPECT_TRUE(input.mouseHeld());
    input.sendCancel();
    // The ended finger was reported for one frame and is gone, so the cancel reaches finger 1
    // alone, and the mouse takes that finger's position.
    EXPECT_THAT(phasesNextFrame(input), ElementsAre(Canceled));
    EXPECT_EQ(input.mousePosition(), glm::vec2(8, 9));
    EXPECT_FALSE(input.mouseHeld());
    EXPECT_THAT(phasesNextFrame(input), ElementsAre());
}

/// The phase of the fingers that gestures are read from, and how far apart the first two are.
struct Gesture {
    std::vector<TouchPhase> phases;
    // Stays 0 unless there are exactly two fingers.
    float span = 0;

    bool operator==(const Gesture&) const = default;
};

Gesture gestureNextFrame(Input& input) {
    input.nextFrame();
    Gesture gesture;
    for (const Touch& finger : input.gestureTouches())
        gesture.phases.push_back(finger.phase);
    if (gesture.phases.size() == 2)
        gesture.span = glm::distance(input.gestureTouches()[0].position, input.gestureTouches()[1].position);
    return gesture;
}

TEST(Input, OnAPhoneTheWheelPinchesTwoFingersThatTouchNothing) {
    using enum TouchPhase;
    Input input(Profile::Phone);
    input.sendPointerMove({500, 300});
    input.sendWheel(1);
    // One wheel step opens the fingers by 25, from 400 to 425. They lift where they are, and a
    // frame later they are gone.
    const Gesture spread[] = {{{Began, Began}, 400}, {{Moved, Moved}, 425}, {{Ended, Ended}, 425}, {{}, 0}};
    for (const Gesture& expected : spread) {
        EXPECT_EQ(gestureNextFrame(input), expected);
        // The pair shows only in gestureTouches; neither the touch count nor the mouse button may
        // notice it.
        EXPECT_EQ(input.touchCount(), 0);
        EXPECT_FALSE(input.mouseHeld());
    }
    EXPECT_EQ(input.mousePosition(), glm::vec2(500, 300));

    // Fingers that cannot come closer lift, and land again for the rest.
    input.sendWheel(-13);
    // 13 steps of 25 ask for 325, but the fingers start 400 apart and stop at 100. The first pinch
    // uses up 12 steps, which is 300, and the second does the last one, from 400 to 375.
    const Gesture pinch[] = {{{Began, Began}, 400}, {{Moved, Moved}, 100}, {{Ended, Ended}, 100},
                             {{Began, Began}, 400}, {{Moved, Moved}, 375}, {{Ended, Ended}, 375}};
    for (const Gesture& expected : pinch)
        EXPECT_EQ(gestureNextFrame(input), expected);
}

TEST(Input, OnAPhoneARightDragMovesTwoFingersTogetherAndAFingerComesFirst) {
    using enum TouchPhase;
    Input input(Profile::Phone);
    input.sendPointerMove({500, 300});
    input.sendMouseButton(MouseButton::Right, true);
    EXPECT_EQ(gestureNextFrame(input), (Gesture{{Began, Began}, 400}));
    input.sendPointerMove({510, 290});
    input.sendPointerMove({520, 280});
    // The button goes up before the next frame, yet that frame still reports the drag, with both
    // moves added up to (20, -20). The lift follows one frame later.
    input.sendMouseButton(MouseButton::Right, false);
    EXPECT_EQ(gestureNextFrame(input), (Gesture{{Moved, Moved}, 400}));
    for (const Touch& finger : input.gestureTouches())
        EXPECT_EQ(finger.delta, glm::vec2(20, -20));
    EXPECT_EQ(input.mousePosition(), glm::vec2(520, 280));
    EXPECT_EQ(gestureNextFrame(input), (Gesture{{Ended, Ended}, 400}));
    EXPECT_EQ(input.touchCount(), 0);

    input.sendPointerDown({100, 100});
    // A real finger is already down, so the right button adds no pair: one finger is reported and
    // the span stays 0.
    input.sendMouseButton(MouseButton::Right, true);
    EXPECT_EQ(gestureNextFrame(input), (Gesture{{Began}, 0}));
    EXPECT_EQ(input.mousePosition(), glm::vec2(100, 100));
}

TEST(Input, KeysRepeatWithoutGoingDownAgainAndWheelAndTextLastOneFrame) {
    Input input(Profile::Desktop);
    input.sendKey(Key::Backspace, true);
    // Wheel steps add up within a frame and count a tenth each: (1 + 2) * 0.1 = 0.3.
    input.sendWheel(1);
    input.sendWheel(2);
    input.sendText("鱼");
    input.nextFrame();
    EXPECT_TRUE(input.keyDown(Key::Backspace) && input.keyTyped(Key::Backspace));
    EXPECT_FLOAT_EQ(input.wheel(), 0.3f);
    EXPECT_EQ(input.text(), "鱼");

    // A second press with no release in between is a key repeating: it is typed again and still
    // held, but not newly down.
    input.sendKey(Key::Backspace, true);
    input.nextFrame();
    EXPECT_TRUE(!input.keyDown(Key::Backspace) && input.keyTyped(Key::Backspace) && input.keyHeld(Key::Backspace));
    EXPECT_EQ(input.wheel(), 0);
    EXPECT_EQ(input.text(), "");
}

} // namespace
} // namespace tess
