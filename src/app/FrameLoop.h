#pragma once

namespace tess {

class Game;

/// Plays a game in real time, in its window, until it wants to end. While the window is put away the game is paused
/// and the loop sleeps.
void runFrameLoop(Game& game);

} // namespace tess
