/*
 * The journey driver itself is under test here: how script lines become input and frames, what
 * pausing, restarting, crashing and quitting do, and how expected values are compared. The fixture
 * plants a component in the running scene that writes what it is told into a list, and the tests
 * hold that list against the commands played. The comparison rules are tested on their own, with
 * no game running.
 */
#include "engine/scene/Time.h"
#include "journeys/Journey.h"
#include "platform/Input.h"
#include "play/Comparison.h"

namespace tess {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes what the game's components are told.
class Witness : public Component {
public:
    // Writes one entry for a press or a release and none while the button is merely held, so the
    // frame numbers give the length of a tap.
    void update() override {
        if (input().mouseDown() || input().mouseUp())
            heard->push_back(fmt::format("{} {},{} in frame {}", input().mouseDown() ? "down" : "up",
                                         input().mousePosition().x, input().mousePosition().y, Time::frame()));
        if (input().keyDown(Key::LeftAlt))
            heard->emplace_back("alt");
    }
    void onApplicationPause(bool paused) override { heard->emplace_back(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { heard->emplace_back("quit"); }

    // Not owned, and used without a null check, so it must be set before the first frame runs; the
    // fixture does so as it adds the component.
    std::vector<std::string>* heard = nullptr;
};

class DriverTest : public testing::Test {
protected:
    // The members are built before this body runs, so the journey has already started the scene
    // that receives the node.
    DriverTest() { Node::create("Witness").add<Witness>().heard = &heard; }

    // Declared before the journey and therefore destroyed after it, as the component may still
    // write here while the game ends.
    std::vector<std::string> heard;
    // The clock starts one minute before the new year, so a wait of 60 s carries it over.
    Journey journey{R"(--scene Gallery --size 320x180 --clock "2030-12-31 23:59:00")"};
};

TEST_F(DriverTest, InputArrivesFromTheBottomLeftAndATapLastsThreeFrames) {
    journey.play("tap 10 30   # a comment \n\n key Left Alt");
    // The screen is 180 high, so a tap 30 from the top arrives at 180 - 30 = 150 from the bottom.
    // Pressed in frame 2 and released in frame 5, it lasts three frames.
    EXPECT_THAT(heard, ElementsAre("down 10,150 in frame 2", "up 10,150 in frame 5", "alt"));
}

TEST_F(DriverTest, WhilePausedOnlyTheClockRuns) {
    // A resume while running and a second pause change nothing, so they leave no entry in the list
    // checked at the end.
    journey.play("resume \n pause \n pause \n wait 60");
    EXPECT_EQ(Time::frame(), 1);
    EXPECT_EQ(journey.state("clock"), "2031-01-01 00:00:00");
    EXPECT_THAT(journey.refusal("tap 1 1"), HasSubstr("paused"));

    journey.play("resume \n wait 0.5");
    // Half a second at 60 frames a second adds 30 to the one frame before the pause. The real time
    // includes the 60 s spent paused, and the game time does not.
    EXPECT_EQ(Time::frame(), 31);
    EXPECT_NEAR(Time::realSinceStart(), 60.5, 0.1);
    EXPECT_LT(Time::now(), 1);
    journey.play("quit");
    EXPECT_THAT(heard, ElementsAre("pause", "resume", "quit"));
}

TEST_F(DriverTest, ARestartKeepsTheDataAndTheClockAndACrashLosesWhatWasNotSaved) {
    platform().preferences().setInt("visits", 1);
    journey.play("clock -3600 \n restart 30");
    EXPECT_THAT(heard, ElementsAre("quit"));
    EXPECT_FALSE(world().find("Witness"));
    // 23:59:00 less an hour, plus the 30 s that the restart takes, is 22:59:30.
    EXPECT_EQ(journey.state("clock"), "2030-12-31 22:59:30");

    // The 1 was kept by the restart, while this 2 is set after it and is lost in the crash.
    platform().preferences().setInt("visits", 2);
    journey.play("crash");
    EXPECT_EQ(platform().preferences().getInt("visits"), 1);
}

TEST_F(DriverTest, AGameThatFailsEndsWithItsMessageAndWithoutSaving) {
    platform().fail("The tables are missing.");
    EXPECT_EQ(journey.refusal("wait 1"), "The tables are missing.");
    EXPECT_THAT(journey.refusal("state"), HasSubstr("ended"));
    journey.play("quit");
    EXPECT_TRUE(journey.hasFailed());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DriverTest, ABadCommandIsRefusedAndDoesNothing) {
    for (const char* command : {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "pause now", "down 1",
                                "down 1 2 0.5", "key Any", "expect moon == 1", "expect scene is Gallery", "tap"})
        EXPECT_NE(journey.refusal(command), "") << command;
    // The frame count still stands at 1, so no refused command ran even part of its time.
    EXPECT_EQ(Time::frame(), 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST(Comparison, HoldsOrRefuses) {
    // Numbers in text compare as whole numbers of any length: the first pair differs in its last
    // digit, which a double would lose, and 9 is below 10 although it sorts after it as text. Text
    // that is no number satisfies neither > nor <. In a list, has and lacks look for a whole
    // element, so 11100 does not contain 1100, whereas in plain text a part is enough.
    const struct {
        Json actual;
        const char* comparison;
        bool holds;
    } cases[] = {
        {"100000000000000000000001", "> 100000000000000000000000", true},
        {"9", "< 10", true},
        {9, "> 9", false},
        {9, ">= 9", true},
        {9, "<= 8.5", false},
        {"many", "> 1", false},
        {"many", "< 1", false},
        {true, "== true", true},
        {nullptr, "!= null", false},
        {Json{1, 2}, "== [1, 2]", true},
        {Json{1100, 1200}, "has 1200", true},
        {Json{11100}, "has 1100", false},
        {Json{"ShopPanel"}, "lacks Shop", true},
        {"Fish #1", R"(== "Fish #1" # a comment)", true},
        {"Level 12", "has vel 1", true},
    };
    for (const auto& [actual, comparison, holds] : cases) {
        Arguments arguments(comparison);
        const Comparison parsed(arguments);
        if (holds)
            EXPECT_NO_THROW(parsed.require("it", actual)) << comparison;
        else
            EXPECT_ANY_THROW(parsed.require("it", actual)) << comparison;
    }
}

} // namespace
} // namespace tess
