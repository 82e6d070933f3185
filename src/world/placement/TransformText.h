#pragma once

#include "engine/math/Math.h"

#include <string>

namespace tess {

/// A position, three angles or a scale as the player's records hold it: "(1.00000, 2.50000, 0.00000)".
/// ConvertUtils::StringToVector3 reads it.
std::string transformText(Vec3 vector);

} // namespace tess
