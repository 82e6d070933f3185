/*
 * Finds out what a sculpture looks like from above, on a grid of hexagonal cells. Everything rests
 * on topAt, which drops a point onto the triangles and keeps the highest hit. levelCells starts
 * from the cells of a circle and drops those whose surroundings are not level, and groundColour
 * averages the colours found on one cell.
 */
#include "bake/models/CellMap.h"

#include <algorithm>

namespace tess {

namespace {

using glm::vec2;
using glm::vec3;

constexpr float kRootOfThree = 1.7320508f;
constexpr float kDeepestDip = .05f;
constexpr float kTallestBump = .09f;
/// The ground must be level this far around a cell's centre.
constexpr float kProbeSpread = .08f;

float cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The highest point of a sculpture above or below a point, and its colour there.
struct Top {
    // Stands for no ground at all. It lies below any level range, so levelCells drops such cells,
    // and groundColour compares with it to skip misses.
    float height = -1e9f;
    vec3 colour{0};
};

Top topAt(const Sculpture& sculpture, vec2 point) {
    Top top;
    for (std::size_t i = 0; i < sculpture.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return sculpture.vertices[sculpture.indices[i + k]].position; };
        const auto flat = [&](std::size_t k) { return vec2(corner(k).x, corner(k).z) - point; };
        // Each weight is twice the signed area opposite a corner. Dividing by their sum makes them
        // add up to 1 and cancels the sign, so the winding does not matter.
        vec3 weights(cross(flat(1), flat(2)), cross(flat(2), flat(0)), cross(flat(0), flat(1)));
        const float area = weights.x + weights.y + weights.z;
        if (std::abs(area) < 1e-7f)
            continue;
        weights /= area;
        // The small slack keeps a point on an edge between two triangles from being missed by
        // both.
        if (std::min({weights.x, weights.y, weights.z}) <= -1e-4f)
            continue;
        const vec3 heights(corner(0).y, corner(1).y, corner(2).y);
        const float height = glm::dot(weights, heights);
        // A triangle seen edge-on reaches far beyond its corners from a point just off it.
        if (height > top.height && height < std::max({heights.x, heights.y, heights.z}) + 1e-3f &&
            height > std::min({heights.x, heights.y, heights.z}) - 1e-3f) {
            const auto colour = [&](std::size_t k) { return sculpture.vertices[sculpture.indices[i + k]].colour; };
            top = {height, weights.x * colour(0) + weights.y * colour(1) + weights.z * colour(2)};
        }
    }
    return top;
}

} // namespace

vec3 GridCell::centre() const {
    // The cell (1, 0) lies at x .375 and z about .217, and one step of r adds about .433 to z.
    return vec3(1.5f * static_cast<float>(q), 0, kRootOfThree * static_cast<float>(q + 2 * r) / 2) * kSize;
}

GridCells cellsWithin(vec2 radii) {
    const int span = static_cast<int>(std::max(radii.x, radii.y) / GridCell::kSize) + 1;
    // With a radius of 0 the test below divides 0 by 0, which never passes, so this first cell
    // keeps the set from being empty.
    GridCells cells{GridCell{}};
    for (int q = -span; q <= span; ++q)
        for (int r = -span; r <= span; ++r)
            if (const vec3 centre = GridCell{q, r}.centre(); glm::length(vec2(centre.x, centre.z) / radii) <= 1)
                cells.insert({q, r});
    return cells;
}

GridCells levelCells(const Sculpture& sculpture, float height, float reach) {
    constexpr std::array<vec2, 4> kProbes{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    GridCells cells = cellsWithin(vec2(reach));
    std::erase_if(cells, [&](GridCell cell) {
        return std::ranges::any_of(kProbes, [&](vec2 probe) {
            const float top = topAt(sculpture, vec2(cell.centre().x, cell.centre().z) + probe * kProbeSpread).height;
            return top < height - kDeepestDip || top > height + kTallestBump;
        });
    });
    return cells;
}

vec3 groundColour(const Sculpture& sculpture, GridCell cell) {
    constexpr int kAround = 6;
    constexpr float kOut = .6f * GridCell::kSize;
    const vec2 middle(cell.centre().x, cell.centre().z);
    vec3 sum(0);
    float found = 0;
    // The round with -1 samples the middle itself. Points that miss the sculpture are left out of
    // the mean, and if all miss, the result is black.
    for (int corner = -1; corner < kAround; ++corner) {
        const float angle = glm::radians(360.f / kAround * static_cast<float>(corner));
        const Top top = topAt(sculpture, middle + (corner < 0 ? 0 : kOut) * vec2(std::cos(angle), std::sin(angle)));
        if (top.height > Top{}.height) {
            sum += top.colour;
            ++found;
        }
    }
    return found > 0 ? sum / found : sum;
}

} // namespace tess
