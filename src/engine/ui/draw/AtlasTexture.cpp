/*
 * Mirrors the atlas pages in an OpenGL array texture. Binding first grows the texture if pages
 * were added, then sends the queued pixels. Taking the uploads empties the queue, so growing has
 * to copy the old pages from texture to texture.
 */
#include "engine/ui/draw/AtlasTexture.h"

#include "engine/ui/draw/Atlas.h"

#include <GLES3/gl3.h>

namespace tess {
namespace {

/// Copies pages into the array texture that is bound.
void copyPages(GLuint from, int pages) {
    GLint previous = 0;
    // The caller's read framebuffer is put back at the end, since glCopyTexSubImage3D needs one of
    // its own to read from.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GlObject reader(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.name());
    for (int page = 0; page < pages; ++page) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from, 0, page);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, Atlas::kPageSize, Atlas::kPageSize);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
}

} // namespace

void AtlasTexture::bind(Atlas& atlas) {
    glActiveTexture(GL_TEXTURE0);
    // Growing comes before the uploads, which may be for the new pages.
    if (atlas.pageCount() > pages_)
        grow(atlas.pageCount());
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.name());
    for (const Atlas::Upload& upload : atlas.takeUploads())
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, upload.corner.x, upload.corner.y, upload.page, upload.pixels.width(),
                        upload.pixels.height(), 1, GL_RGBA, GL_UNSIGNED_BYTE, upload.pixels.pixels().data());
}

void AtlasTexture::grow(int pages) {
    // Storage from glTexStorage3D cannot be resized, so a new texture is made. The old one lives
    // until the end of this method, for the copy.
    GlObject old = std::exchange(texture_, GlObject(GlObject::Kind::Texture));
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.name());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize, pages);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (pages_ > 0)
        copyPages(old.name(), pages_);
    pages_ = pages;
}

} // namespace tess
