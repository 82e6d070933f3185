/*
 * Computes a square tile of cellular noise in grey and writes it as an opaque PNG through one bake
 * job. Each pixel's position is bent by a ripple, then measured against one scattered point in
 * each of the nine cells around it, and the three nearest distances set the brightness. No random
 * state is kept, so each run gives the same picture.
 */
#include "bake/water/Caustics.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>

namespace tess {
namespace {

constexpr int kSide = 256;
constexpr int kCells = 6;

float hash(glm::uvec2 cell, unsigned salt) {
    unsigned bits = cell.x * 374761393U + cell.y * 668265263U + salt * 2246822519U + 77U;
    bits = (bits ^ bits >> 13) * 1274126177U;
    // The 24 bits kept fit a float exactly, so the result stays below 1.
    return static_cast<float>((bits ^ bits >> 16) & 0xFFFFFF) / 0x1000000;
}

/// Bends the straight borders between cells, by whole waves so that the tile still repeats.
glm::vec2 ripple(glm::vec2 uv) {
    const glm::vec2 angle = uv * glm::two_pi<float>();
    const glm::vec2 swell(angle.y * 4 + std::sin(angle.x * 3), angle.x * 4 + std::cos(angle.y * 2));
    return 0.16f * glm::sin(swell) + 0.05f * glm::sin(glm::vec2(angle.y * 11, angle.x * 9));
}

/// Light gathers where two scattered points are equally near, and most where three are.
float brightness(glm::vec2 uv) {
    // Adding 1 puts the point near 6 to 12, so neighbouring cells stay positive and the remainder
    // below wraps them across the tile's edges.
    const glm::vec2 point = (uv + 1.0f) * static_cast<float>(kCells) + ripple(uv);
    std::array<float, 9> distances{};
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const glm::vec2 scatter(hash(cell % kCells, 1), hash(cell % kCells, 2));
        distances[i] = glm::distance(point, glm::vec2(cell) + 0.1f + 0.8f * scatter);
    }
    std::ranges::sort(distances);
    // Both differences are at most 0: two equal distances give at least 0.8, three give 1.3, cut
    // to 1.
    return std::min(1.0f, 0.8f * std::exp((distances[0] - distances[1]) * 10) +
                              0.5f * std::exp((distances[0] - distances[2]) * 5));
}

void bakeCaustics(BakeOutput& output) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < kSide * kSide; ++i) {
        const glm::vec2 uv = glm::vec2(i % kSide, i / kSide) / static_cast<float>(kSide);
        const auto grey = static_cast<std::uint8_t>(255 * brightness(uv));
        rgba.insert(rgba.end(), {grey, grey, grey, 255});
    }
    output.writePng("Textures/Caustics.png", kSide, kSide, rgba);
}

} // namespace

std::vector<BakeJob> waterJobs(const std::filesystem::path& /*content*/) {
    return {{"caustics", {}, bakeCaustics}};
}

} // namespace tess
