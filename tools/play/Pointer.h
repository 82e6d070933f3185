#pragma once

#include "play/Commands.h"

#include <glm/vec2.hpp>

namespace tess {

/// Commands count pixels from the top left and the game from the bottom left. This turns either into the other.
glm::vec2 flipped(glm::vec2 point);

/// Takes "X Y", and answers the game's point.
glm::vec2 readPoint(Arguments& arguments);

/// A press at one of the game's points and, three frames later, a release.
void tapAt(Driver& driver, glm::vec2 point);

} // namespace tess
