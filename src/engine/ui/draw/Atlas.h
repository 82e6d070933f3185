#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tess {

struct GreyImage;

/// Where a picture lies. `uv.min` is the picture's lower left corner; as rows are stored from the top, it has the
/// greater v.
struct AtlasRegion {
    int page = 0;
    Rect uv;
};

/// Packs sprites and glyphs, as they are first drawn, into the square pages of one array texture, so that any mix of
/// them is one draw call. It needs no graphics context: it queues the pixels for whoever owns the texture. Nothing is
/// ever removed.
class Atlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kMaxPictureSize = 1024;
    static constexpr int kLevels = 4;

    /// Premultiplied RGBA for one level of a part of a page, in that level's pixels.
    struct Upload {
        int page = 0;
        int level = 0;
        glm::ivec2 corner;
        glm::ivec2 size;
        std::vector<std::uint8_t> pixels;
    };

    /// No side may be longer than kMaxPictureSize.
    AtlasRegion addPicture(const Bitmap& picture);

    /// A distance field, in all four channels and without smaller levels.
    AtlasRegion addField(const GreyImage& field);

    /// A region of plain white.
    const AtlasRegion& white();

    int pageCount() const { return static_cast<int>(pageHeights_.size()); }
    std::vector<Upload> takeUploads() { return std::exchange(uploads_, {}); }

private:
    struct Shelf {
        int page = 0;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Upload reserve(glm::ivec2 size);
    Shelf& shelfFor(glm::ivec2 size);

    std::vector<Shelf> shelves_;
    std::vector<int> pageHeights_;
    std::vector<Upload> uploads_;
    std::optional<AtlasRegion> white_;
};

} // namespace tess
