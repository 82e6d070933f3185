/*
 * Implements distance, indexed access, text forms and list shifts for hexagonal coordinates. Both
 * index operators go through one bounds check that yields a member pointer, so they differ only in
 * constness and in the message they throw.
 */
#include "world/hex/Hex.h"

#include "world/hex/HexTools.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tess {
namespace {

int Hex::*componentAt(int index, const char* complaint) {
    constexpr std::array kComponents{&Hex::x, &Hex::y, &Hex::z};
    if (index < 0 || index >= std::ssize(kComponents))
        throw std::out_of_range(complaint);
    return kComponents[index];
}

} // namespace

int Hex::Distance(Hex from, Hex to) {
    const Hex way = to - from;
    // Components that add up to 0 make the largest one as long as the other two together, so it
    // counts the steps: a way of (2, -3, 1) takes 3.
    return std::max({std::abs(way.x), std::abs(way.y), std::abs(way.z)});
}

int Hex::operator[](int index) const {
    return this->*componentAt(index, "Invalid Hex index!");
}

int& Hex::operator[](int index) {
    return this->*componentAt(index, "Invalid HexTransform index!");
}

std::string Hex::ToString(std::string_view format) const {
    // The first pass puts the format into the pattern and turns doubled braces into single ones:
    // "+03" gives "({:+03}, {:+03}, {:+03})". As the pattern exists only at run time, a bad format
    // throws there.
    const std::string pattern = fmt::format("({{:{0}}}, {{:{0}}}, {{:{0}}})", format);
    return fmt::format(fmt::runtime(pattern), x, y, z);
}

std::vector<Hex> operator+(std::vector<Hex> cells, Hex shift) {
    for (Hex& cell : cells)
        cell = cell + shift;
    return cells;
}

std::vector<Hex> operator-(std::vector<Hex> cells, Hex shift) {
    return std::move(cells) + -shift;
}

AxialHex AxialHex::RoundAxial(float q, float r) {
    return HexTools::ToAxial(HexTools::RoundHex(q, -q - r, r));
}

std::string NetHex::ToString() const {
    return fmt::format("({}, {})", col, row);
}

} // namespace tess
