#pragma once

namespace tess {

/// Brings a game scene that has just become active to life: the tank, the main screen, the music, and the popouts that
/// greet the player, one after another.
void MainSceneInit();

} // namespace tess
