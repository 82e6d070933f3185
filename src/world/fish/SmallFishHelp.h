#pragma once

#include "engine/math/Math.h"

#include <array>

namespace tess::SmallFishHelp {

inline constexpr int numViewDirections = 300;

/// Where a fish looks for a way out, in its own frame: a spiral from straight ahead to nearly straight behind.
const std::array<Vec3, numViewDirections>& directions();

} // namespace tess::SmallFishHelp
