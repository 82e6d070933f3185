/*
 * Controls time and the life of the game from a script: waiting, shifting the clock, pausing,
 * restarting, crashing and quitting. Amounts of time are in seconds and are checked against a
 * range before anything happens.
 */
#include "play/Commands.h"
#include "play/Driver.h"

namespace tess {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr double kLongestWait = 365 * kDay;
// A thousand years of 365 days. A shift may go either way, a wait only forward.
constexpr double kLongestShift = 1000 * kLongestWait;

double onlyNumber(Call call, double least, double most) {
    const double number = call.arguments.number(least, most);
    call.arguments.end();
    return number;
}

void shiftClock(Call call) {
    platform().clock().shift(onlyNumber(call, -kLongestShift, kLongestShift));
}

void restart(Call call) {
    // Without an argument the clock shift is 0.
    call.driver.restart(call.arguments.empty() ? 0 : onlyNumber(call, -kLongestShift, kLongestShift));
}

const Commands kCommands{
    {"wait", "SECONDS", [](Call call) { call.driver.runSeconds(onlyNumber(call, 0, kLongestWait)); }},
    {"clock", "SECONDS", shiftClock},
    {"pause", "", [](Call call) { call.driver.game().setPaused(true); }},
    {"resume", "", [](Call call) { call.driver.game().setPaused(false); }},
    {"restart", "[SECONDS]", restart, true},
    {"crash", "", [](Call call) { call.driver.crash(); }},
    {"quit", "", [](Call call) { call.driver.quit(); }, true},
};

} // namespace
} // namespace tess
