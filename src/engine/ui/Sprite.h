#pragma once

#include "engine/ui/Edges.h"
#include "engine/ui/draw/Atlas.h"

#include <array>
#include <memory>
#include <string>

namespace tess {

class Texture;

/// A picture for the UI: the file "Images/<path>.png", described by an optional "Images/<path>.sprite" of lines
///
///     density 2              pixels to a canvas unit
///     border 24 24 24 32     the rim that keeps its size when sliced: left, top, right, bottom, in canvas units
///     pivot 0.5 0.5          for a sprite in the world
///
/// Its pixels are not decoded until it is first drawn.
class Sprite {
public:
    /// Level 0 is the picture as it is, and each further level has half the size of the one before.
    static constexpr int kLevels = 4;

    /// The sprite of a path, with or without its leading "Images/". Null, and a problem, when it is missing or broken.
    static std::shared_ptr<Sprite> load(std::string_view path);

    /// Throws AssetError.
    explicit Sprite(std::string path);

    const std::string& path() const { return path_; }
    /// Its own size in canvas units.
    Vec2 size() const { return Vec2(pixels_) / density_; }
    float density() const { return density_; }
    const Edges& border() const { return border_; }
    bool hasBorder() const { return border_.total() != Vec2(0); }
    Vec2 pivot() const { return pivot_; }

    /// The place of one level in the atlas; null if the sprite is too large to have one.
    const AtlasRegion* regionIn(Atlas& atlas, int level);
    /// The picture as a texture of its own, which lives only as long as somebody holds it.
    std::shared_ptr<Texture> texture();

private:
    void readDescription(const std::string& file);
    Bitmap decode() const;
    void pack(Atlas& atlas, int firstLevel, int lastLevel);

    std::string path_;
    glm::ivec2 pixels_;
    float density_ = 1;
    Edges border_;
    Vec2 pivot_{0.5f};
    std::array<std::optional<AtlasRegion>, kLevels> regions_;
    std::weak_ptr<Texture> texture_;
};

using SpritePtr = std::shared_ptr<Sprite>;

/// In templates a sprite is written as its path; an empty one is none.
void parseValue(std::string_view text, SpritePtr& sprite);

} // namespace tess
