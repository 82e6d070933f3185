#include "engine/ui/draw/Atlas.h"

#include "engine/ui/text/DistanceField.h"

#include <algorithm>

namespace tess {
namespace {

constexpr std::ptrdiff_t kChannels = 4;
/// Cells start and end on whole pixels of the smallest level.
constexpr int kGrid = 1 << (Atlas::kLevels - 1);
/// Half a pixel of the smallest level, which is as far as filtering reaches out of a picture.
constexpr int kGutter = kGrid / 2;

AtlasRegion regionOf(int page, glm::ivec2 corner, glm::ivec2 size) {
    const Vec2 low = Vec2(corner) / float{Atlas::kPageSize};
    const Vec2 high = Vec2(corner + size) / float{Atlas::kPageSize};
    return {page, {{low.x, high.y}, {high.x, low.y}}};
}

Atlas::Upload halved(const Atlas::Upload& from) {
    Atlas::Upload half{from.page, from.level + 1, from.corner / 2, from.size / 2, {}};
    half.pixels.resize(from.pixels.size() / 4);
    const std::ptrdiff_t stride = from.size.x * kChannels;
    std::uint8_t* out = half.pixels.data();
    for (std::ptrdiff_t y = 0; y < from.size.y; y += 2)
        for (std::ptrdiff_t x = 0; x < from.size.x; x += 2)
            for (std::ptrdiff_t channel = 0; channel < kChannels; ++channel) {
                const std::uint8_t* in = &from.pixels[y * stride + x * kChannels + channel];
                *out++ = (in[0] + in[kChannels] + in[stride] + in[stride + kChannels] + 2) / 4;
            }
    return half;
}

} // namespace

AtlasRegion Atlas::addPicture(const Bitmap& picture) {
    const glm::ivec2 size = picture.size();
    Upload cell = reserve(size + 2 * kGutter);
    std::uint8_t* out = cell.pixels.data();
    for (int y = 0; y < cell.size.y; ++y)
        for (int x = 0; x < cell.size.x; ++x) {
            const glm::ivec2 nearest = glm::clamp(glm::ivec2(x, y) - kGutter, glm::ivec2(0), size - 1);
            const Pixel in = picture.at(nearest.x, nearest.y);
            for (int channel = 0; channel < 3; ++channel)
                *out++ = (in[channel] * in[3] + 127) / 255;
            *out++ = in[3];
        }
    const AtlasRegion region = regionOf(cell.page, cell.corner + kGutter, size);
    uploads_.push_back(std::move(cell));
    for (int level = 1; level < kLevels; ++level)
        uploads_.push_back(halved(uploads_.back()));
    return region;
}

AtlasRegion Atlas::addField(const GreyImage& field) {
    const glm::ivec2 size(field.width, field.height);
    Upload cell = reserve(size + 2);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            std::fill_n(&cell.pixels[((y + 1) * cell.size.x + x + 1) * kChannels], kChannels,
                        field.values[y * size.x + x]);
    const AtlasRegion region = regionOf(cell.page, cell.corner + 1, size);
    uploads_.push_back(std::move(cell));
    return region;
}

const AtlasRegion& Atlas::white() {
    if (!white_)
        white_ = addPicture(Bitmap({1, 1}, Pixel(255)));
    return *white_;
}

Atlas::Upload Atlas::reserve(glm::ivec2 size) {
    size = (size + kGrid - 1) / kGrid * kGrid;
    Shelf& shelf = shelfFor(size);
    Upload cell{shelf.page, 0, {shelf.used, shelf.y}, size, {}};
    cell.pixels.resize(kChannels * size.x * size.y);
    shelf.used += size.x;
    return cell;
}

Atlas::Shelf& Atlas::shelfFor(glm::ivec2 size) {
    const int tallestUseful = size.y + size.y / 3 + kGrid;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= size.y && shelf.height <= tallestUseful && shelf.used + size.x <= kPageSize)
            return shelf;
    auto page = std::ranges::find_if(pageHeights_, [&](int used) { return used + size.y <= kPageSize; });
    if (page == pageHeights_.end())
        page = pageHeights_.insert(page, 0);
    shelves_.push_back({static_cast<int>(page - pageHeights_.begin()), *page, size.y, 0});
    *page += size.y;
    return shelves_.back();
}

} // namespace tess
