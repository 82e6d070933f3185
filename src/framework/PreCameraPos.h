#pragma once

#include <glm/vec3.hpp>

namespace tess {

/// A pose of the tank's camera, kept to return to. Angles are degrees.
struct PreCameraPos {
    glm::vec3 curTargetPos;
    float curAngelY = 0; ///< Yaw.
    float curAngelX = 0; ///< Pitch.
    float distance = 0;
};

} // namespace tess
