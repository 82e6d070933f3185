#pragma once

#include <array>

namespace tess {

class Hands;

/// What must hold however the game is played. Each check refuses if it does not.
namespace audit {

/// At any moment: the game has had no problem, no balance is negative, and the camera is somewhere.
void requireSound();

/// Of the screens that take one another's place, no two can be pressed at once.
void requireOneScreen();

/// How many fish, lands and ornaments the player owns.
using Belongings = std::array<int, 3>;
Belongings belongings();
void requireNothingLost(const Belongings& before);

/// Everything owned is in the tank, and no land or ornament besides. Waits for what is still on its way.
void requireAllInTank(Hands& hands);

} // namespace audit
} // namespace tess
