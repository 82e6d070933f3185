/*
 * Composites, shrinks, outlines and exports images in memory. The colours stay premultiplied until
 * bytes() divides the alpha out, which is why draw and shrunk can simply add weighted pixels.
 */
#include "bake/models/output/Picture.h"

namespace tess {

void Picture::draw(const Picture& other, int left, int top) {
    // Half-covered red (.5, 0, 0, .5) over opaque white gives (1, .5, .5, 1).
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x)
            at(left + x, top + y) = other.at(x, y) + at(left + x, top + y) * (1 - other.at(x, y).a);
}

Picture Picture::shrunk(int factor) const {
    // A remainder is cut off: 10 columns shrunk by 3 give 3, and the tenth is not read.
    Picture small(width / factor, height / factor);
    const float share = 1 / static_cast<float>(factor * factor);
    for (int y = 0; y < small.height * factor; ++y)
        for (int x = 0; x < small.width * factor; ++x)
            small.at(x / factor, y / factor) += at(x, y) * share;
    return small;
}

Picture Picture::outlined(glm::vec3 colour, float thickness) const {
    const int reach = static_cast<int>(thickness) + 1;
    Picture line(width, height);
    // The margin keeps the discs stamped below inside the picture, since at() checks no bounds.
    // Shapes within the margin get no line of their own.
    for (int y = reach; y < height - reach; ++y) {
        for (int x = reach; x < width - reach; ++x) {
            const float coverage = at(x, y).a;
            const float around = at(x - 1, y).a * at(x + 1, y).a * at(x, y - 1).a * at(x, y + 1).a;
            if (coverage == 0 || around > .999f)
                continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // With thickness 2 and coverage .5, a pixel 2 away gets .5. Keeping the
                    // largest alpha stops overlapping discs from adding up.
                    const float alpha = std::min(thickness + coverage - glm::length(glm::vec2(dx, dy)), 1.f);
                    if (glm::vec4& pixel = line.at(x + dx, y + dy); alpha > pixel.a)
                        pixel = glm::vec4(colour, 1) * alpha;
                }
            }
        }
    }
    line.draw(*this, 0, 0);
    return line;
}

std::vector<std::uint8_t> Picture::bytes() const {
    // Too fine a step to see, yet the files pack much better.
    constexpr float kLevelStep = 3;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const glm::vec4& pixel : pixels) {
        const glm::vec4 straight(pixel.a > 0 ? glm::vec3(pixel) / pixel.a : glm::vec3(0), pixel.a);
        // Leaves 86 levels from 0 to 255: an alpha of .5 becomes 43 steps, or 129.
        const glm::vec4 levels = glm::round(glm::clamp(straight, 0.f, 1.f) * (255 / kLevelStep)) * kLevelStep;
        for (int channel = 0; channel < 4; ++channel)
            rgba.push_back(static_cast<std::uint8_t>(levels[channel]));
    }
    return rgba;
}

} // namespace tess
