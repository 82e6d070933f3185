#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

/// Red, green, blue and straight alpha, a byte each.
using Pixel = glm::u8vec4;

/// The nearest pixel to a colour; channels outside 0..1 are clamped.
inline Pixel toPixel(glm::vec4 color) {
    return {glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f};
}

/// A picture in memory, top row first. It needs no graphics context.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0));

    /// Reads the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// The bytes of a file; empty for an empty picture.
    std::string encodePng() const;
    std::string encodeJpeg(int quality = 75) const;

    glm::ivec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[offset(x, y)]; }
    Pixel at(int x, int y) const { return pixels_[offset(x, y)]; }
    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }

    /// Copies another picture in with its top left corner at a point. What falls outside is dropped.
    void paste(const Bitmap& other, glm::ivec2 corner);
    void flipVertically();
    /// A copy of another size, each pixel the mean of those it covers, weighted by their alpha.
    Bitmap resized(glm::ivec2 size) const;
    /// Each pixel the plain mean of a square of four, as for the next smaller level of a texture. `size` is half of
    /// this one's, rounded either way; the square of a last, odd column or row repeats it.
    Bitmap halved(glm::ivec2 size) const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t offset(int x, int y) const { return static_cast<std::size_t>(y) * size_.x + x; }

    glm::ivec2 size_{0};
    std::vector<Pixel> pixels_;
};

} // namespace tess
