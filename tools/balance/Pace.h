#pragma once

#include "balance/Player.h"

#include <string>

namespace tess {

/// One promise about the game's pace, and what the player found.
struct Verdict {
    std::string promise;
    bool holds;
    std::string found;
};

/// The last day on which the last island may be completed.
inline constexpr int kLastDay = 45;

/// The promises about a new game. To be asked before the first purchase.
std::vector<Verdict> judgeStart();

/// The promises about a whole game.
std::vector<Verdict> judgeGame(const Diary& diary);

/// Whether every island is complete and nothing in the catalogues is locked.
bool hasSeenEverything();

} // namespace tess
