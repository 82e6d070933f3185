#pragma once

#include "bake/models/output/Picture.h"
#include "bake/models/sculpt/Sculpture.h"

namespace tess {

/// Draws a sculpture so that it fills a clear square, lit as the tank lights it, from `view` degrees round and above.
/// It is drawn in software, so that baking needs no display and gives the same picture everywhere.
Picture portray(const Sculpture& sculpture, glm::vec2 view, int side);

} // namespace tess
