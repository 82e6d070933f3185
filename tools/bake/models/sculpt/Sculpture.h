#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace tess {

/// A triangle mesh in the space of glTF: right-handed, y up, the front towards +z, counter-clockwise faces.
struct Sculpture {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec3 colour;
        float glow = 0;
        float gloss = 0;
        /// How far the vertex sways or swims, and the phase of that in radians.
        glm::vec2 motion;
    };

    struct Bounds {
        glm::vec3 low{1e9f};
        glm::vec3 high{-1e9f};

        void include(glm::vec3 point) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        glm::vec3 centre() const { return (low + high) / 2.f; }
        glm::vec3 size() const { return high - low; }
    };

    int triangles() const { return static_cast<int>(indices.size() / 3); }

    Bounds bounds() const {
        Bounds all;
        for (const Vertex& vertex : vertices)
            all.include(vertex.position);
        return all;
    }

    void append(const Sculpture& other, glm::vec3 offset) {
        for (const std::uint32_t index : other.indices)
            indices.push_back(index + static_cast<std::uint32_t>(vertices.size()));
        for (const Vertex& vertex : other.vertices)
            vertices.emplace_back(vertex).position += offset;
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace tess
