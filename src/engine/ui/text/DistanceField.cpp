/*
 * Glyph-like coverage is turned into a distance field of half its width and height.
 * signedDistances runs the transform twice, towards the shape and towards the void, and subtracts
 * the results; halfSizeDistanceField then averages blocks of four pixels and maps them to bytes.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

// Stands for no source found yet, and for the open ends of the envelope.
constexpr float kFar = 1e9f;

/// The exact squared-distance transform: the lower envelope of one parabola a pixel, along columns and then rows.
class DistanceTransform {
public:
    // The buffers serve columns and rows alike, so they fit the longer side. starts_ has one more
    // entry for the closing bound.
    DistanceTransform(int width, int height)
        : width_(width), height_(height), line_(std::max(width, height)), roots_(line_.size()),
          starts_(line_.size() + 1) {}

    void apply(std::vector<float>& grid) {
        for (int x = 0; x < width_; ++x)
            applyToLine(&grid[x], width_, height_);
        for (int y = 0; y < height_; ++y)
            applyToLine(&grid[static_cast<std::size_t>(y) * width_], 1, width_);
    }

private:
    // Where the parabolas rooted at a and b meet; a and b must differ. Equal values at 4 and 0
    // give 16 / 8 = 2, halfway.
    float crossing(int a, int b) const {
        return (line_[a] - line_[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
    }

    void applyToLine(float* values, std::ptrdiff_t stride, int count) {
        int last = -1;
        for (int i = 0; i < count; ++i) {
            // The line is copied because the second loop overwrites values while still reading the
            // old ones.
            line_[i] = values[i * stride];
            if (line_[i] >= kFar)
                continue;
            // A parabola that the new one undercuts from its very start is never lowest, so it is
            // dropped.
            while (last >= 0 && crossing(i, roots_[last]) <= starts_[last])
                --last;
            starts_[last + 1] = last < 0 ? -kFar : crossing(i, roots_[last]);
            roots_[++last] = i;
        }
        // A column with no source stays far, and the pass along the rows can still fill it.
        if (last < 0)
            return;
        starts_[last + 1] = kFar;
        for (int i = 0, piece = 0; i < count; ++i) {
            while (starts_[piece + 1] < static_cast<float>(i))
                ++piece;
            const int root = roots_[piece];
            values[i * stride] = line_[root] + static_cast<float>((i - root) * (i - root));
        }
    }

    int width_;
    int height_;
    std::vector<float> line_;
    std::vector<int> roots_;
    std::vector<float> starts_;
};

/// For each pixel, the distance to the edge: positive inside the shape.
std::vector<float> signedDistances(const GreyImage& coverage) {
    std::vector<float> toShape(coverage.values.size());
    std::vector<float> toVoid(coverage.values.size());
    for (std::size_t i = 0; i < toShape.size(); ++i) {
        // Partial coverage places the edge within the pixel: 204 is 0.8, so it lies 0.3 inside,
        // and 51 lies 0.3 outside.
        const float depth = static_cast<float>(coverage.values[i]) / 255 - 0.5f;
        toShape[i] = coverage.values[i] == 0 ? kFar : depth < 0 ? depth * depth : 0;
        toVoid[i] = coverage.values[i] == 255 ? kFar : depth > 0 ? depth * depth : 0;
    }
    DistanceTransform transform(coverage.width, coverage.height);
    transform.apply(toShape);
    transform.apply(toVoid);
    for (std::size_t i = 0; i < toShape.size(); ++i)
        toVoid[i] = std::sqrt(toVoid[i]) - std::sqrt(toShape[i]);
    return toVoid;
}

} // namespace

// Width and height must be even, as pixels are read in pairs both ways, and reach must not be 0. A
// positive grow moves the edge outwards, in pixels of the full-size image.
GreyImage halfSizeDistanceField(const GreyImage& coverage, float reach, float grow) {
    const std::vector<float> distances = signedDistances(coverage);
    GreyImage field{coverage.width / 2, coverage.height / 2, {}};
    field.values.reserve(distances.size() / 4);
    for (std::ptrdiff_t y = 0; y < field.height; ++y) {
        const float* upper = &distances[2 * y * coverage.width];
        const float* lower = upper + coverage.width;
        for (std::ptrdiff_t x = 0; x < coverage.width; x += 2) {
            const float distance = (upper[x] + upper[x + 1] + lower[x] + lower[x + 1]) / 4 + grow;
            // The edge itself maps to kFieldEdge, and anything reach or more outside it to 0.
            const float value = std::clamp(kFieldEdge * (1 + distance / reach), 0.0f, 1.0f);
            field.values.push_back(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}

} // namespace tess
