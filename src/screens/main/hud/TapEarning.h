#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace tess {
class Node;
} // namespace tess

/// The tap on the water, which pays the same on every screen that leaves the tank in view.
namespace tess::TapEarning {

enum class Source { Automatic = 1, Player = 2 };

/// The screen point at which the first finger was lifted in this frame, unless that was over a widget.
std::optional<Vec2> releasedOverTank();

/// Pays one tap, floats the amount under `effectParent`, and counts the tap for the tasks. Analytics counts
/// only the player's own.
void earn(Node& effectParent, Vec2 screenPoint, Source source = Source::Player);

} // namespace tess::TapEarning
