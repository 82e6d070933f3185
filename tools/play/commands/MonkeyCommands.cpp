/*
 * Runs the random player from a seed, or takes the game home, both through Hands, which plays
 * every step as a command line.
 */
#include "play/Commands.h"
#include "play/monkey/Monkey.h"
#include "play/monkey/WayHome.h"

#include <limits>

namespace tess {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

void monkey(Call call) {
    const int seed = call.arguments.integer(0, kMost);
    const int actions = call.arguments.integer(0, kMost);
    // The file is optional; each line is written there before it is played.
    Hands hands(call.driver, call.arguments.empty() ? "" : call.arguments.rest());
    Monkey(hands, seed).play(actions);
}

void home(Call call) {
    Hands hands(call.driver);
    goHome(hands);
}

const Commands kCommands{
    {"monkey", "SEED ACTIONS [FILE]", monkey},
    {"home", "", home},
};

} // namespace
} // namespace tess
