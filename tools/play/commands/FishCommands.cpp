/*
 * Registers script commands that enter the tank, fill it and furnish its islands, and a state key
 * that counts the fish on show. Handlers that take numbers read them in the order of their usage
 * text before they touch the game.
 */
#include "engine/scene/World.h"
#include "play/Commands.h"
#include "play/FullTank.h"
#include "world/fish/FT_SmallFishController.h"

namespace tess {
namespace {

constexpr int kMost = 5000;

void fill(Call call) {
    const int fish = call.arguments.integer(0, kMost);
    call.arguments.end();
    fillTank(call.driver, fish);
}

void furnish(Call call) {
    const int islands = call.arguments.integer(0, kMost);
    const int fish = call.arguments.integer(0, kMost);
    const int species = call.arguments.integer(1, kMost);
    call.arguments.end();
    furnishIslands(call.driver, islands, fish, species);
}

// Reads 0 where the scene has no fish controller, so that the key can be read anywhere.
Json fishShown() {
    const auto* fish = world().find<FT_SmallFishController>();
    return fish ? fish->fishShown() : 0;
}

const Commands kCommands{
    {"enter", "", [](Call call) { enterTank(call.driver); }},
    {"fill", "FISH", fill},
    {"furnish", "ISLANDS FISH SPECIES", furnish},
};

const StateKeys kKeys{{"fishShown", fishShown}};

} // namespace
} // namespace tess
