#include "world/placement/TransformText.h"

#include <fmt/core.h>

#include <cmath>

namespace tess {

std::string transformText(Vec3 vector) {
    // Rounding errors around zero would be written as "-0.00000".
    const auto tidy = [](float value) { return std::abs(value) < 0.000005F ? 0.0F : value; };
    return fmt::format("({:.5f}, {:.5f}, {:.5f})", tidy(vector.x), tidy(vector.y), tidy(vector.z));
}

} // namespace tess
