#pragma once

#include "engine/render/Bitmap.h"

#include <array>

namespace tess {

/// The one vertex layout. Shaders read it as aPosition, aNormal, aColor, aUv and aSurface (Shaders/Common/Vertex.glsl).
struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    Pixel color{255};
    glm::vec2 uv{0};
    /// For models: glow, gloss, the reach of their sway and its phase. Other shaders give it their own meaning.
    glm::vec4 surface{0};
};

/// What differs between the copies of a mesh that one draw call makes.
struct Instance {
    /// The top three rows of the matrix from model to world.
    std::array<glm::vec4, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    Pixel tint{255};
    /// Added to the phase of every vertex, so that copies do not move in step.
    float phase = 0;

    static Instance at(const glm::mat4& toWorld, float phase = 0) {
        const glm::mat4 byRows = glm::transpose(toWorld);
        return {.rows = {byRows[0], byRows[1], byRows[2]}, .phase = phase};
    }
};

} // namespace tess
