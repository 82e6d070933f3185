#pragma once

#include "bake/models/sculpt/Sculpture.h"

#include <optional>

namespace tess {

/// Turns the colours violet where the sculpture's own parts, or a floor at the given height, hide the open water from
/// them. What glows keeps more of its colour.
void darken(Sculpture& sculpture, std::optional<float> floor);

} // namespace tess
