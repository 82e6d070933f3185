#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GlObject.h"

#include <memory>

namespace tess {

/// How a texture is read. FastMipmaps takes the nearest level only, which halves the cost on a software rasteriser.
enum class TextureFilter { Nearest, Linear, FastMipmaps, Mipmaps };
enum class TextureWrap { Clamp, Repeat };

/// A picture that shaders can read, with texture coordinate (0, 0) at its bottom left. Nothing reaches the graphics
/// card before the first draw, so a texture can be made and written without a context.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Clamp);
    /// A transparent texture, to be filled by write().
    explicit Texture(glm::ivec2 size, TextureFilter filter = TextureFilter::Linear,
                     TextureWrap wrap = TextureWrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// The asset "<path>.png" or "<path>.jpg". A missing or malformed file is a logged problem and gives none.
    static std::shared_ptr<Texture> load(std::string_view path);

    glm::ivec2 size() const { return size_; }
    /// The picture it was made from, without later writes; empty if it was made from a size.
    const Bitmap& bitmap() const { return bitmap_; }

    void setSampling(TextureFilter filter, TextureWrap wrap);
    /// Replaces a rectangle, given by its bottom left corner in texels from the bottom left.
    void write(Bitmap patch, glm::ivec2 corner);

    /// Makes it the texture of the active unit, uploading what has changed.
    void bind() const;

protected:
    unsigned glName() const { return texture_.name(); }

private:
    struct Patch {
        Bitmap pixels;
        glm::ivec2 corner;
    };

    /// With `makeLevels`, the driver makes the smaller levels of a mipmapped texture from the largest.
    void applySampling(bool makeLevels) const;

    glm::ivec2 size_;
    Bitmap bitmap_;
    TextureFilter filter_;
    TextureWrap wrap_;
    mutable std::vector<Patch> pending_;
    mutable bool changed_ = true;
    mutable GlObject texture_{GlObject::Kind::Texture};
};

} // namespace tess
