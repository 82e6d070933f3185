#pragma once

/// What a player does besides buying. Each of these does for the rules what a press on its screen does.
namespace tess::chores {

/// One second of tapping, by the player and by the first skill.
void tap(int times);

void collectPiles();
void collectOfflineEarnings();
/// The treasure box has refilled between two visits. Feeding and a photo count once a day.
void makeRounds();

/// Unlocks, upgrades and releases whichever skill it can.
void useSkills();

/// Claims the rewards of the water, the tasks and the prosperity, and uses every item at once.
void claimRewards();

/// Takes the two one-time gifts of the main screen when they are offered.
void takeGifts();

} // namespace tess::chores
