#pragma once

#include <cstdint>
#include <vector>

namespace tess {

/// A one-channel picture, rows from the top.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// The value, from 0 to 1, that a distance field has on the edge of its shape. Most of the range lies outside, where
/// outlines are drawn.
constexpr float kFieldEdge = 0.75f;

/// Turns an anti-aliased shape of even width and height into a field of half its size that tells the distance to the
/// edge: kFieldEdge on it, 0 at `reach` source pixels outside. The shape is first thickened by `grow` source pixels.
GreyImage halfSizeDistanceField(const GreyImage& coverage, float reach, float grow);

} // namespace tess
