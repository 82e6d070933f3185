#pragma once

#include "play/monkey/Aim.h"
#include "play/monkey/Hands.h"

namespace tess {

/// A player who does anything at any time, and checks after each action that the game has stood it. The same seed in
/// the same game gives the same actions.
class Monkey {
public:
    Monkey(Hands& hands, std::uint64_t seed) : hands_(hands), dice_(seed), aim_(dice_.bits()) {}

    /// Ends at the main screen. Refuses at the first finding, with the number of the action.
    void play(int actions);

private:
    struct Habit;
    static const Habit kHabits[];

    void act();

    void tapWidget();
    void tapSomething();
    void tapTwice();
    void tapWithTwoFingers();
    void drag();
    void pinch();
    void holdThroughSomethingElse();
    void turnWheel();
    void pressKey();
    void linger();
    void followAdvice();
    void findCoins();

    void goAway();
    void moveClock();
    void restart();
    void crash();
    void inspect();

    double someTime();
    void awaitTank();

    template <class Options>
    auto oneOf(const Options& options) {
        return options[dice_.range(0, static_cast<int>(std::size(options)))];
    }

    Hands& hands_;
    Random dice_;
    Aim aim_;
    /// The developers' keys open their popouts over anything, which excuses a clash of screens until the next way home.
    bool hasPressedKey_ = false;
};

} // namespace tess
