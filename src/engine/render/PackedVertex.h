#pragma once

#include "engine/render/Vertex.h"

#include <glm/gtc/packing.hpp>

namespace tess {

/// A model's vertex in 32 bytes instead of 52, for merged meshes, which hold a copy of everything that stands still.
struct PackedVertex {
    explicit PackedVertex(const Vertex& vertex)
        : position(vertex.position), normal(glm::round(glm::vec4(vertex.normal, 0) * 127.0f)), color(vertex.color),
          uv(glm::packHalf(vertex.uv)), surface(glm::packHalf(vertex.surface)) {}

    glm::vec3 position;
    glm::i8vec4 normal;
    Pixel color;
    glm::u16vec2 uv;      ///< Half floats.
    glm::u16vec4 surface; ///< Half floats.
};

} // namespace tess
