/*
 * Keeps a picture in memory and brings it to the graphics card when it is first bound. The
 * constructors, setSampling() and write() only record what is wanted; bind() uploads the picture,
 * then the waiting patches in order, then sets the sampling, and clears changed_. Pixels are
 * flipped on the way, because OpenGL takes the bottom row first.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"

#include <GLES3/gl3.h>

namespace tess {
namespace {

GLint minification(TextureFilter filter) {
    switch (filter) {
    case TextureFilter::Nearest: return GL_NEAREST;
    case TextureFilter::FastMipmaps: return GL_LINEAR_MIPMAP_NEAREST;
    case TextureFilter::Mipmaps: return GL_LINEAR_MIPMAP_LINEAR;
    case TextureFilter::Linear: break;
    }
    return GL_LINEAR;
}

bool isMipmapped(TextureFilter filter) {
    return filter == TextureFilter::FastMipmaps || filter == TextureFilter::Mipmaps;
}

// On a software rasteriser glGenerateMipmap took 90 to 110 ms for each picture, in the frame that first shows it;
// halving here and uploading the levels took 10 ms for 256 x 256, and less than one for a wide strip of 960 x 136.
void uploadSmallerLevels(Bitmap level) {
    // The chain must reach 1 x 1, or OpenGL treats a mipmapped texture as incomplete. A picture of
    // 8 x 2 gives 4 x 1, 2 x 1 and 1 x 1.
    for (int index = 1; level.width() > 1 || level.height() > 1; ++index) {
        level = level.halved(glm::max(level.size() / 2, 1));
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels().data());
    }
}

} // namespace

Texture::Texture(Bitmap bitmap, TextureFilter filter, TextureWrap wrap) : Texture(bitmap.size(), filter, wrap) {
    bitmap_ = std::move(bitmap);
}

Texture::Texture(glm::ivec2 size, TextureFilter filter, TextureWrap wrap)
    : size_(glm::max(size, 1)), filter_(filter), wrap_(wrap) {}

std::shared_ptr<Texture> Texture::load(std::string_view path) {
    return assets().load<Texture>(path, [stem = std::string(path)] {
        // A .jpg wins if both exist. Without one the .png is read, whether or not it is there.
        const std::string file = stem + (assets().exists(stem + ".jpg") ? ".jpg" : ".png");
        std::optional<Bitmap> bitmap = Bitmap::decode(assets().read(file));
        if (!bitmap)
            throw AssetError(file, "not a readable PNG or JPEG picture");
        return std::make_shared<Texture>(std::move(*bitmap));
    });
}

void Texture::setSampling(TextureFilter filter, TextureWrap wrap) {
    filter_ = filter;
    wrap_ = wrap;
    changed_ = true;
}

void Texture::write(Bitmap patch, glm::ivec2 corner) {
    // Flipped now, so that bind() can send it as it is. Patches are kept in the order of writing,
    // and where two overlap the later one wins.
    patch.flipVertically();
    pending_.push_back({std::move(patch), corner});
    changed_ = true;
}

void Texture::bind() const {
    // Asked before name(), since only a texture that did not exist yet needs its storage and first
    // picture.
    const bool fresh = !texture_.exists();
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    if (!changed_)
        return;
    // The driver makes the smaller levels only for what changes after the first upload.
    bool levelsMade = false;
    if (fresh) {
        // A copy, because bitmap() must go on giving the picture the right way up.
        Bitmap first = bitmap_.empty() ? Bitmap(size_) : bitmap_;
        first.flipVertically();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, first.pixels().data());
        // Waiting patches would change the largest level after the smaller ones were made from it,
        // so in that case the driver makes them once the patches are in.
        if (isMipmapped(filter_) && pending_.empty()) {
            uploadSmallerLevels(std::move(first));
            levelsMade = true;
        }
    }
    // Emptying the list here means that each patch is sent once.
    for (const Patch& patch : std::exchange(pending_, {}))
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.pixels.width(), patch.pixels.height(),
                        GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.pixels().data());
    applySampling(!levelsMade);
    changed_ = false;
}

void Texture::applySampling(bool makeLevels) const {
    const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification(filter_));
    // Enlarging never reads the smaller levels, so both mipmapped filters are plain linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    if (makeLevels && isMipmapped(filter_))
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace tess
