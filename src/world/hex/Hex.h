#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

/// A cell of a hexagonal grid in cube coordinates. In a valid one they add up to 0.
struct Hex {
    int x = 0;
    int y = 0;
    int z = 0;

    static constexpr Hex zero() { return {}; }
    static constexpr Hex LTop() { return {0, 1, -1}; }
    static constexpr Hex RTop() { return {1, 0, -1}; }
    static constexpr Hex Right() { return {1, -1, 0}; }
    static constexpr Hex RBottom() { return {0, -1, 1}; }
    static constexpr Hex LBottom() { return {-1, 0, 1}; }
    static constexpr Hex Left() { return {-1, 1, 0}; }
    static constexpr std::array<Hex, 6> Directions() { return {LTop(), RTop(), Right(), RBottom(), LBottom(), Left()}; }

    /// The number of steps between two cells.
    static int Distance(Hex from, Hex to);

    /// Makes it valid by changing y.
    void Fix() { y = -x - z; }

    // An index other than 0, 1 or 2 throws std::out_of_range.
    int operator[](int index) const;
    int& operator[](int index);

    /// "(1, -1, 0)", each number written in an fmt format such as "+03".
    std::string ToString(std::string_view format = {}) const;

    bool operator==(const Hex&) const = default;
    friend constexpr Hex operator+(Hex a, Hex b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Hex operator-(Hex a, Hex b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Hex operator-(Hex a) { return zero() - a; }
    friend constexpr Hex operator*(Hex a, int k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Hex operator*(int k, Hex a) { return a * k; }
    /// Dividing by 0 gives zero.
    friend constexpr Hex operator/(Hex a, int k) { return k == 0 ? zero() : Hex{a.x / k, a.y / k, a.z / k}; }
};

std::vector<Hex> operator+(std::vector<Hex> cells, Hex shift);
std::vector<Hex> operator-(std::vector<Hex> cells, Hex shift);

/// A cell in axial coordinates: the x and z of its Hex.
struct AxialHex {
    int q = 0;
    int r = 0;

    static AxialHex RoundAxial(float q, float r);

    bool operator==(const AxialHex&) const = default;
};

/// A cell by column and row, in one of the layouts of HexType.
struct NetHex {
    int col = 0;
    int row = 0;

    std::string ToString() const;

    bool operator==(const NetHex&) const = default;
};

/// Which rows (r, pointy tops) or columns (q, flat tops) are shifted. Null counts as flat-topped.
enum class HexType { Odd_r = 0, Even_r = 1, Odd_q = 2, Even_q = 3, Null = 4 };

} // namespace tess

template <>
struct std::hash<tess::Hex> {
    std::size_t operator()(tess::Hex hex) const noexcept {
        constexpr std::size_t kPrime = 8191;
        const auto bits = [](int value) { return static_cast<std::size_t>(value); };
        return (bits(hex.x) * kPrime + bits(hex.y)) * kPrime + bits(hex.z);
    }
};
