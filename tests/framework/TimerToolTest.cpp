/*
 * Checks how often a timer calls its action, what holds it up and what ends it. Calls are recorded
 * as letters or counted while the test moves the world's time.
 */
#include "framework/TimerTool.h"

#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(TimerTool, RepeatsAsOftenAsAskedAndThenFinishes) {
    // In the expected strings f is one repetition and g the finish. Zero and -2 still run once,
    // while -1 repeats without end and never finishes.
    const std::pair<int, std::string> cases[] = {{3, "fffg"}, {1, "fg"}, {0, "fg"}, {-2, "fg"}, {-1, "fffff"}};
    for (const auto& [count, expected] : cases) {
        TestWorld game;
        std::string calls;
        const Handle<TimerTool> timer = TimerTool::OpenLoop(
            1, count, [&calls] { calls += 'f'; }, [&calls] { calls += 'g'; });
        game.wait(5.5);
        EXPECT_EQ(calls, expected) << count;
        EXPECT_EQ(static_cast<bool>(timer), count == TimerTool::kForever) << count;
    }
}

TEST(TimerTool, StandsStillWhilePausedOrWithoutGameTime) {
    TestWorld game;
    int calls = 0;
    TimerTool& timer = TimerTool::OpenOnce(3, [&calls] { ++calls; });
    game.wait(1);
    timer.Pause();
    game.wait(5);
    timer.Continue();
    Time::setScale(0);
    game.wait(5);
    Time::setScale(1);
    // Only the running time counts: 1 + 1.9 = 2.9 seconds is short of 3, and 0.2 more passes it.
    game.wait(1.9);
    EXPECT_EQ(calls, 0);
    game.wait(0.2);
    EXPECT_EQ(calls, 1);
}

TEST(TimerTool, EndsWhenItsActionStopsItOrItsSceneGoes) {
    TestWorld game;
    std::string calls;
    // Declared ahead, because the action stops the timer through this handle, which is assigned
    // before the first call comes.
    Handle<TimerTool> timer;
    timer = TimerTool::OpenLoop(0.1F, TimerTool::kForever, [&] {
        timer->Stop();
        calls += 's';
    });
    TimerTool::OpenOnce(2, [&calls] { calls += 'x'; });
    game.wait(1);
    // Comes one second before 'x' is due and ends that timer. Timers opened afterwards run as
    // usual.
    world().clearScene();
    TimerTool::OpenOnce(0.1F, [&calls] { calls += 'n'; });
    game.wait(2);
    EXPECT_EQ(calls, "sn");
}

} // namespace
} // namespace tess
