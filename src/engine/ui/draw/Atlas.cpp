/*
 * Finds room for pictures and distance fields on the atlas pages and queues their pixels for
 * upload. Both kinds get a gutter and go through place, which tries the pages in order and opens a
 * new one when none has room. A page is known only by its skyline, the filled height of its
 * columns.
 */
#include "engine/ui/draw/Atlas.h"

#include "engine/ui/text/DistanceField.h"

#include <algorithm>

namespace tess {
namespace {

/// As far as filtering reaches out of a picture.
constexpr int kGutter = 1;
constexpr int kColumnWidth = 8;

/// Takes the lowest place for a cell, or none if the page is too full.
std::optional<glm::ivec2> reserve(std::vector<int>& skyline, glm::ivec2 size) {
    // Rounds up, so a cell 20 wide takes 3 columns, or 24 pixels.
    const int columns = (size.x + kColumnWidth - 1) / kColumnWidth;
    auto best = skyline.begin();
    int lowest = Atlas::kPageSize;
    for (auto first = skyline.begin(); skyline.end() - first >= columns; ++first)
        if (const int floor = *std::max_element(first, first + columns); floor < lowest) {
            // A cell rests on the highest column beneath it. Among equal places the leftmost wins,
            // and gaps below the cell are given up.
            lowest = floor;
            best = first;
        }
    // This also covers the case where no place was found, as lowest is then still the page size.
    if (lowest + size.y > Atlas::kPageSize)
        return std::nullopt;
    std::fill_n(best, columns, lowest + size.y);
    return glm::ivec2((best - skyline.begin()) * kColumnWidth, lowest);
}

} // namespace

AtlasRegion Atlas::addPicture(const Bitmap& picture, Vec2 extent) {
    // The gutter repeats the edge pixels, so that filtering at the rim does not mix in a
    // neighbour.
    Bitmap cell(picture.size() + 2 * kGutter);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            cell.at(x, y) = picture.at(std::clamp(x - kGutter, 0, picture.width() - 1),
                                       std::clamp(y - kGutter, 0, picture.height() - 1));
    return place(std::move(cell), extent);
}

AtlasRegion Atlas::addField(const GreyImage& field) {
    const glm::ivec2 size(field.width, field.height);
    Bitmap cell(size + 2 * kGutter, Pixel(0));
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            cell.at(x + kGutter, y + kGutter) = Pixel(field.values[y * size.x + x]);
    return place(std::move(cell), size);
}

const AtlasRegion& Atlas::white() {
    if (!white_)
        white_ = addPicture(Bitmap({1, 1}, Pixel(255)), Vec2(1));
    return *white_;
}

// The loop ends only when the cell finds a place, so a cell must fit an empty page.
AtlasRegion Atlas::place(Bitmap cell, Vec2 extent) {
    for (int page = 0;; ++page) {
        if (page == pageCount())
            pages_.emplace_back(kPageSize / kColumnWidth);
        if (const std::optional<glm::ivec2> corner = reserve(pages_[page], cell.size())) {
            uploads_.push_back({page, *corner, std::move(cell)});
            const Vec2 low = Vec2(*corner + kGutter) / float{kPageSize};
            const Vec2 high = low + extent / float{kPageSize};
            return {page, {{low.x, high.y}, {high.x, low.y}}};
        }
    }
}

} // namespace tess
