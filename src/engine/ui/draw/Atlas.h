#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Bitmap.h"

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
    static constexpr int kMaxPictureSize = 640;

    /// Pixels for a part of a page.
    struct Upload {
        int page = 0;
        glm::ivec2 corner;
        Bitmap pixels;
    };

    /// Takes a picture whose alpha is multiplied in, and of which no side is longer than kMaxPictureSize. The region
    /// covers `extent` of its pixels: half of an odd size ends in the middle of one.
    AtlasRegion addPicture(const Bitmap& picture, Vec2 extent);

    /// A distance field, in all four channels.
    AtlasRegion addField(const GreyImage& field);

    /// A region of plain white.
    const AtlasRegion& white();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    std::vector<Upload> takeUploads() { return std::exchange(uploads_, {}); }

private:
    /// How far each narrow column of a page is filled.
    using Skyline = std::vector<int>;

    AtlasRegion place(Bitmap cell, Vec2 extent);

    std::vector<Skyline> pages_;
    std::vector<Upload> uploads_;
    std::optional<AtlasRegion> white_;
};

} // namespace tess
