#pragma once

#include <string>

namespace tess {

/// Tells the player something without the game's own screens: on the terminal and, when the game was started from a
/// desktop and has none, in a box that waits for a click.
void showMessage(const std::string& text);

} // namespace tess
