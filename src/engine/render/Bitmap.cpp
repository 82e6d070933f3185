/*
 * Converts between PNG or JPEG bytes and a plain array of RGBA pixels, and edits and scales that
 * array. SDL surfaces are only go-betweens: decoding copies the rows out of one, while encoding
 * wraps the pixels in place and collects the written bytes in a string.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tess {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

/// Runs one of SDL_image's writers on a stream that collects its bytes.
template <class Writer>
std::string encode(const Bitmap& bitmap, Writer writer) {
    std::string bytes;
    if (bitmap.empty())
        return bytes;
    // The surface borrows the bitmap's pixels, and freeing it leaves them alone. The bitmap must
    // therefore outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels().data()), bitmap.width(),
                                                             bitmap.height(), 32, bitmap.width() * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // SDL_FreeRW frees only the structure and calls no close function. None is set here, so the
    // writers are told not to close the stream.
    const Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // A writer that fails midway may have appended part of a file, which is dropped.
    if (!surface || writer(surface.get(), stream.get()) != 0)
        bytes.clear();
    return bytes;
}

} // namespace

// Negative sides count as 0. The pixel count comes from size_, which must stay declared before
// pixels_.
Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : size_(glm::max(size, 0)), pixels_(offset(0, size_.y), fill) {}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
        return std::nullopt;
    const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                       SDL_FreeSurface);
    if (!file)
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    Bitmap bitmap({rgba->w, rgba->h});
    const auto* row = static_cast<const char*>(rgba->pixels);
    // Goes row by row because the surface's pitch may exceed the width times four bytes.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(&bitmap.at(0, y).r, row, rgba->w * sizeof(Pixel));
    return bitmap;
}

std::string Bitmap::encodePng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::encodeJpeg(int quality) const {
    return encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

void Bitmap::paste(const Bitmap& other, glm::ivec2 corner) {
    // Clips to both pictures. One 4 wide pasted at x = -1 into one 3 wide fills columns 0 to 2
    // from its columns 1 to 3.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + other.size_, size_);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            at(x, y) = other.at(x - corner.x, y - corner.y);
}

void Bitmap::flipVertically() {
    Pixel* const first = pixels_.data();
    // Stops at half the height, since going on would swap the rows back; an odd middle row stays
    // put.
    for (int y = 0; y < size_.y / 2; ++y)
        std::swap_ranges(first + offset(0, y), first + offset(0, y + 1), first + offset(0, size_.y - 1 - y));
}

Bitmap Bitmap::resized(glm::ivec2 size) const {
    // Weighting by alpha keeps the hidden colour of clear pixels out: opaque red and a clear pixel
    // give pure red with alpha 255 / 2 + 0.5 = 128.
    const auto meanOf = [this](glm::ivec2 from, glm::ivec2 to) {
        glm::vec4 sum(0);
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                sum += glm::vec4(glm::vec3(at(x, y)), 1) * static_cast<float>(at(x, y).a);
        const auto area = static_cast<float>((to.x - from.x) * (to.y - from.y));
        return sum.a == 0 ? Pixel(0) : Pixel(glm::vec4(glm::vec3(sum) / sum.a, sum.a / area) + 0.5f);
    };
    Bitmap result(size);
    for (int y = 0; y < size.y && !empty(); ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Integer division leaves no gaps between the blocks: from 5 columns to 2, they cover
            // 0 to 1 and 2 to 4. When enlarging, a block could be empty, so it gets at least one
            // pixel.
            const glm::ivec2 from = glm::ivec2(x, y) * size_ / size;
            result.at(x, y) = meanOf(from, glm::max(from + 1, glm::ivec2(x + 1, y + 1) * size_ / size));
        }
    }
    return result;
}

Bitmap Bitmap::halved(glm::ivec2 size) const {
    Bitmap half(size);
    for (int y = 0; y < size.y; ++y) {
        const int below = std::min(2 * y + 1, size_.y - 1);
        for (int x = 0; x < size.x; ++x) {
            const int right = std::min(2 * x + 1, size_.x - 1);
            // Summed in wider integers, as four bytes can exceed 255. Adding 2 rounds to nearest:
            // a sum of 6 gives 2.
            const glm::uvec4 sum = glm::uvec4(at(2 * x, 2 * y)) + glm::uvec4(at(right, 2 * y)) +
                                   glm::uvec4(at(2 * x, below)) + glm::uvec4(at(right, below));
            half.at(x, y) = Pixel((sum + 2U) / 4U);
        }
    }
    return half;
}

} // namespace tess
