#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace tess {
class Node;
} // namespace tess

/// The tap on the water, which pays the same on every screen that leaves the tank in view.
namespace tess::TapEarning {

/// The screen point at which the first finger was lifted in this frame, unless that was over a widget.
std::optional<Vec2> releasedOverTank();

/// Pays one tap, floats the amount under `effectParent`, and counts the tap for the tasks and analytics.
void earn(Node& effectParent, Vec2 screenPoint);

} // namespace tess::TapEarning
