#pragma once

namespace tess {

class Driver;

/// Waits for the tank, and does away with the popouts that greet the player, taking nothing that they offer.
void enterTank(Driver& driver);

// Tanks for pictures, tests and benchmarks. Each gives the player what they lack, for nothing, replaces their small
// fish by `fish` new ones over all species, reloads the scene and runs until all is shown, with no popout in the way.

/// Every land and group slot, the treasure box, 200 catalogue ornaments and the huge fish.
void fillTank(Driver& driver, int fish);

/// Every land of the catalogue and of the groups, with nothing on them; the fish stay as they are.
void giveEveryLand(Driver& driver);

/// The first groups, complete; the fish are of the first `species` only.
void furnishIslands(Driver& driver, int islands, int fish, int species);

} // namespace tess
