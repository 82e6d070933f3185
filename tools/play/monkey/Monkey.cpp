/*
 * Plays the game at random and checks it after each action. play() calls act(), which draws one
 * habit by weight, runs it and perhaps waits; the audits follow, and whatever throws ends the run
 * as a refusal. Everything is done through hands_, and the choices come from dice_ and aim_, so
 * changing the order or number of draws changes what a given seed plays. A key press suspends the
 * one-screen audit until inspect() has found the way home.
 */
#include "play/monkey/Monkey.h"

#include "economy/AllDataMgr.h"
#include "platform/Platform.h"
#include "play/monkey/Audit.h"
#include "play/monkey/WayHome.h"

namespace tess {
namespace {

/// Most breaks end inside some animation.
constexpr double kBreaks[]{0, 0, 0, 0.05, 0.1, 0.1, 0.2, 0.3, 0.5};
constexpr double kWaits[]{0.5, 1, 1, 2, 5};
/// Seconds on either side of each of the game's limits: five minutes, some hours, a day, a week, a month.
constexpr double kAbsences[]{1, 20, 290, 310, 310, 4000, 40'000, 90'000, 700'000, 3'000'000, 40'000'000};
constexpr float kShareOfTimeBackwards = 0.25F;
constexpr std::string_view kKeys[]{"1", "2", "3", "H", "J", "K", "L", "N", "P", "U", "Escape", "Return", "Backspace"};
constexpr int kMostNotches = 8;
/// A find of coins has up to this many digits more than the balance.
constexpr int kMostExtraDigits = 6;

} // namespace

// A weight counts only against the sum of them all. The table adds up to 1992, so a crash comes
// about once in 1992 actions and tapWidget() nearly every second time.
struct Monkey::Habit {
    int weight;
    void (Monkey::*action)();
};

// clang-format off
const Monkey::Habit Monkey::kHabits[]{
    {900, &Monkey::tapWidget},
    {300, &Monkey::tapSomething},
    {150, &Monkey::tapTwice},
    { 80, &Monkey::tapWithTwoFingers},
    {140, &Monkey::drag},
    { 30, &Monkey::pinch},
    { 50, &Monkey::holdThroughSomethingElse},
    { 50, &Monkey::turnWheel},
    { 12, &Monkey::pressKey},
    { 90, &Monkey::linger},
    { 90, &Monkey::followAdvice},
    { 30, &Monkey::findCoins},
    { 20, &Monkey::goAway},
    { 20, &Monkey::moveClock},
    {  5, &Monkey::restart},
    {  1, &Monkey::crash},
    { 24, &Monkey::inspect},
};
// clang-format on

void Monkey::play(int actions) {
    int done = 0;
    try {
        for (; done < actions; ++done) {
            act();
            audit::requireSound();
            if (!hasPressedKey_)
                audit::requireOneScreen();
        }
        inspect();
        audit::requireSound();
    } catch (const std::exception& finding) {
        // Actions count from one here. A finding in the closing inspection after play(100) is
        // therefore reported as action 101.
        refuse("action {}: {}", done + 1, finding.what());
    }
}

void Monkey::act() {
    int totalWeight = 0;
    for (const Habit& habit : kHabits)
        totalWeight += habit.weight;
    const Habit* habit = kHabits;
    // The upper end of range() is excluded, so the roll stays below the total and the walk ends
    // inside the table. A roll of 1000 passes the 900 of tapWidget(), leaves 100, and stops at
    // tapSomething(), whose weight is 300.
    for (int roll = dice_.range(0, totalWeight); roll >= habit->weight; ++habit)
        roll -= habit->weight;
    (this->*habit->action)();
    if (const double seconds = oneOf(kBreaks); seconds > 0)
        hands_.play("wait {}", seconds);
}

void Monkey::tapWidget() {
    hands_.tap(aim_.atWidget());
}

void Monkey::tapSomething() {
    hands_.tap(aim_.atSomething());
}

void Monkey::tapTwice() {
    const Vec2 point = aim_.atSomething();
    // Asked again before the second tap, since the first may have changed what lies there.
    for (int tap = 0; tap < 2 && !Aim::isForbidden(point); ++tap) {
        hands_.press(point);
        hands_.release(point);
    }
}

void Monkey::tapWithTwoFingers() {
    const Vec2 first = aim_.atWidget();
    const Vec2 second = aim_.atSomething();
    hands_.dragTwo(first, first, second, second);
}

void Monkey::drag() {
    const Vec2 from = aim_.atSomething();
    const bool turnsCamera = !platform().isPhone() && dice_.range(0, 4) == 0;
    if (turnsCamera)
        hands_.play("keydown Left Alt");
    hands_.drag(from, aim_.atSomething());
    if (turnsCamera)
        hands_.play("keyup Left Alt");
}

void Monkey::pinch() {
    // Braces evaluate their elements from left to right. As direct arguments the four calls could
    // run in any order, and a seed would not mean the same gesture everywhere.
    const std::array points{aim_.anywhere(), aim_.anywhere(), aim_.anywhere(), aim_.anywhere()};
    hands_.dragTwo(points[0], points[1], points[2], points[3]);
}

void Monkey::holdThroughSomethingElse() {
    constexpr std::array kMeanwhile{&Monkey::tapWidget, &Monkey::tapWidget, &Monkey::tapSomething, &Monkey::linger,
                                    &Monkey::goAway};
    // Presses use finger 0 by default, so on a phone the held one is finger 1 and can stay down
    // meanwhile.
    const int finger = platform().isPhone() ? 1 : 0;
    Vec2 point = aim_.atSomething();
    hands_.press(point, finger);
    if (dice_.range(0, 2) == 0) {
        point = aim_.anywhere();
        hands_.move(point, finger);
    }
    (this->*oneOf(kMeanwhile))();
    hands_.release(point, finger);
}

void Monkey::turnWheel() {
    hands_.move(aim_.atSomething());
    hands_.play("wheel {}", dice_.range(-kMostNotches, kMostNotches + 1));
}

void Monkey::pressKey() {
    hands_.play("key {}", oneOf(kKeys));
    hasPressedKey_ = true;
}

void Monkey::linger() {
    hands_.play("wait {}", oneOf(kWaits));
}

void Monkey::followAdvice() {
    stepHome(hands_);
}

void Monkey::findCoins() {
    const std::size_t digits = AllDataMgr::getInst().curUserEarning.get_str().size();
    // At least as many zeros follow the 1 as the balance has digits, so the find exceeds it. A
    // balance of 250 gives from 1000 up to 100000000.
    hands_.play("coins 1{}", std::string(digits + dice_.range(0, kMostExtraDigits), '0'));
}

void Monkey::goAway() {
    hands_.play("pause");
    moveClock();
    hands_.play("resume");
}

void Monkey::moveClock() {
    hands_.play("clock {}", someTime());
}

void Monkey::restart() {
    const audit::Belongings before = audit::belongings();
    hands_.play("restart {}", someTime());
    awaitTank();
    audit::requireNothingLost(before);
}

void Monkey::crash() {
    hands_.play("crash");
    awaitTank();
}

void Monkey::inspect() {
    goHome(hands_);
    // Cleared only after goHome() has returned, because until then a popout opened by a key may
    // still be up.
    hasPressedKey_ = false;
    audit::requireAllInTank(hands_);
}

double Monkey::someTime() {
    const double seconds = oneOf(kAbsences);
    return dice_.value() < kShareOfTimeBackwards ? -seconds : seconds;
}

void Monkey::awaitTank() {
    hands_.play("until LoadingPanel");
    if (dice_.range(0, 4) == 0) {
        linger();
        goAway();
    }
    hands_.play("until-gone LoadingPanel");
    audit::requireAllInTank(hands_);
}

} // namespace tess
