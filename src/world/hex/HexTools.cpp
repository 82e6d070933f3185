/*
 * Converts between cube, offset and world coordinates of a hexagonal grid, and lists the cells of
 * lines, discs and rings. Offset and world input is first made axial, and ToHex then fills in y so
 * that the sum is 0. RoundHex restores that sum after rounding, and the lookup of a point and
 * LineTo both rely on it for valid cells.
 */
#include "world/hex/HexTools.h"

#include <algorithm>
#include <cmath>

namespace tess::HexTools {
namespace {

constexpr float kRootOfThree = 1.7320508F;
constexpr float kTwoThirds = 0.6666667F;

/// By how many cells the offset coordinates of a row or column run ahead of the axial ones.
int shiftOf(int line, HexType type) {
    const bool oddAreShifted = type == HexType::Odd_r || type == HexType::Odd_q;
    return (oddAreShifted ? line - (line & 1) : line + (line & 1)) / 2;
}

} // namespace

Hex ToHex(NetHex grid, HexType type) {
    if (type >= HexType::Null)
        return {};
    return ToHex(IsPointTop(type) ? AxialHex{grid.col - shiftOf(grid.row, type), grid.row}
                                  : AxialHex{grid.col, grid.row - shiftOf(grid.col, type)});
}

NetHex ToNet(Hex hex, HexType type) {
    if (type >= HexType::Null)
        return {};
    return IsPointTop(type) ? NetHex{hex.x + shiftOf(hex.z, type), hex.z} : NetHex{hex.x, hex.z + shiftOf(hex.x, type)};
}

Vec3 ToPixel(Hex hex, float size, HexType type) {
    const auto q = static_cast<float>(hex.x);
    const auto r = static_cast<float>(hex.z);
    if (IsPointTop(type))
        return {size * kRootOfThree * (q + r * 0.5F), 0, size * 1.5F * r};
    return {size * 1.5F * q, 0, size * kRootOfThree * (q * 0.5F + r)};
}

Hex ToHex(Vec3 pixel, float size, HexType type) {
    // This is ToPixel solved for q and r, so the two must change together. With pointy tops and
    // size 1, q 1 and r 2 lie at x 3.464 and z 3, and (3.464 * 1.732 - 3) / 3 gives 1 again. A
    // size of 0 would divide by 0.
    if (IsPointTop(type))
        return ToHex(
            AxialHex::RoundAxial((pixel.x * kRootOfThree - pixel.z) / (size * 3), pixel.z * kTwoThirds / size));
    return ToHex(AxialHex::RoundAxial(pixel.x * kTwoThirds / size, (pixel.z * kRootOfThree - pixel.x) / (size * 3)));
}

Hex RoundHex(float x, float y, float z) {
    const Vec3 rounded(std::nearbyint(x), std::nearbyint(y), std::nearbyint(z));
    const Vec3 error = glm::abs(rounded - Vec3(x, y, z));
    Hex hex{static_cast<int>(rounded.x), static_cast<int>(rounded.y), static_cast<int>(rounded.z)};
    // Rounding each axis alone can break the sum of 0, so the axis with the largest error is
    // worked out from the other two. (0.4, 0.4, -0.8) rounds to (0, 0, -1); y is off by more than
    // z and x by no more than y, so y becomes 1.
    if (error.x > error.y && error.x > error.z)
        hex.x = -hex.y - hex.z;
    else if (error.y > error.z)
        hex.Fix();
    else
        hex.z = -hex.x - hex.y;
    return hex;
}

std::array<Hex, 6> GetNeighbor(Hex hex) {
    auto neighbours = Hex::Directions();
    for (Hex& neighbour : neighbours)
        neighbour = neighbour + hex;
    return neighbours;
}

std::vector<Hex> LineTo(Hex from, Hex target) {
    const int steps = Hex::Distance(from, target);
    // The share below would be 0 / 0. The cell is returned as it came, without rounding.
    if (steps == 0)
        return {from};
    // The ends are rounded too, which makes them valid if they were not.
    std::vector<Hex> line;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const Vec3 point = lerp(Vec3(from.x, from.y, from.z), Vec3(target.x, target.y, target.z), share);
        line.push_back(RoundHex(point.x, point.y, point.z));
    }
    return line;
}

std::vector<Hex> Range(Hex center, int radius) {
    std::vector<Hex> cells;
    // The limits on dy keep the third component within the radius as well. Radius 1 gives 2, 3 and
    // 2 cells for dx -1, 0 and 1; a negative radius gives none.
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = std::max(-radius, -dx - radius); dy <= std::min(radius, radius - dx); ++dy)
            cells.push_back(center + Hex{dx, dy, -dx - dy});
    return cells;
}

std::vector<Hex> Ring(Hex center, int radius) {
    std::vector<Hex> cells;
    // The walk relies on the order of Hex::Directions: from the lower left corner the first
    // direction, LTop, leads along the ring to the left corner, and each later one along the next
    // side. Radius 0 gives an empty list, without the centre.
    Hex cell = center + radius * Hex::LBottom();
    for (const Hex direction : Hex::Directions())
        for (int step = 0; step < radius; ++step) {
            cells.push_back(cell);
            cell = cell + direction;
        }
    return cells;
}

} // namespace tess::HexTools
