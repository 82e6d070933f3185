#pragma once

#include "engine/math/Math.h"
#include "world/hex/Hex.h"

/// Conversions between the coordinates of hexagonal grids, and shapes on them. A grid lies in the x-z plane, and its
/// `size` is the distance from a cell's centre to its corners.
namespace tess::HexTools {

constexpr Hex ToHex(AxialHex ax) {
    return {ax.q, -ax.q - ax.r, ax.r};
}

constexpr AxialHex ToAxial(Hex hex) {
    return {hex.x, hex.z};
}

constexpr bool IsPointTop(HexType type) {
    return type == HexType::Odd_r || type == HexType::Even_r;
}

// Both give zeros for HexType::Null.
Hex ToHex(NetHex grid, HexType type);
NetHex ToNet(Hex hex, HexType type);

/// The centre of a cell.
Vec3 ToPixel(Hex hex, float size, HexType type);
/// The cell above or below a point.
Hex ToHex(Vec3 pixel, float size, HexType type);

/// The cell nearest to fractional cube coordinates. Halves round to the even number.
Hex RoundHex(float x, float y, float z);

/// In the order of Hex::Directions.
std::array<Hex, 6> GetNeighbor(Hex hex);
/// With both ends.
std::vector<Hex> LineTo(Hex from, Hex target);
/// Every cell within a distance.
std::vector<Hex> Range(Hex center, int radius);
/// Every cell at a distance above 0, from the lower left one on.
std::vector<Hex> Ring(Hex center, int radius);

} // namespace tess::HexTools
