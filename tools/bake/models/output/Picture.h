#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace tess {

/// An image of premultiplied colours, top row first.
struct Picture {
    Picture(int width, int height, glm::vec4 fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    glm::vec4& at(int x, int y) { return pixels[y * width + x]; }
    glm::vec4 at(int x, int y) const { return pixels[y * width + x]; }

    /// Lays a picture over this one. It must fit.
    void draw(const Picture& other, int left, int top);
    Picture shrunk(int factor) const;
    /// The same over a line that runs around everything in it.
    Picture outlined(glm::vec3 colour, float thickness) const;
    /// Straight-alpha RGBA.
    std::vector<std::uint8_t> bytes() const;

    int width;
    int height;
    std::vector<glm::vec4> pixels;
};

} // namespace tess
