#include "platform/Input.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::ElementsAre;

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
    EXPECT_TRUE(input.mouseHeld());
    input.sendCancel();
    EXPECT_THAT(phasesNextFrame(input), ElementsAre(Canceled));
    EXPECT_EQ(input.mousePosition(), glm::vec2(8, 9));
    EXPECT_FALSE(input.mouseHeld());
    EXPECT_THAT(phasesNextFrame(input), ElementsAre());
}

TEST(Input, KeysRepeatWithoutGoingDownAgainAndWheelAndTextLastOneFrame) {
    Input input(Profile::Desktop);
    input.sendKey(Key::Backspace, true);
    input.sendWheel(1);
    input.sendWheel(2);
    input.sendText("鱼");
    input.nextFrame();
    EXPECT_TRUE(input.keyDown(Key::Backspace) && input.keyTyped(Key::Backspace));
    EXPECT_FLOAT_EQ(input.wheel(), 0.3f);
    EXPECT_EQ(input.text(), "鱼");

    input.sendKey(Key::Backspace, true);
    input.nextFrame();
    EXPECT_TRUE(!input.keyDown(Key::Backspace) && input.keyTyped(Key::Backspace) && input.keyHeld(Key::Backspace));
    EXPECT_EQ(input.wheel(), 0);
    EXPECT_EQ(input.text(), "");
}

} // namespace
} // namespace tess
