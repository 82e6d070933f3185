/*
 * Makes the framebuffer on first request, with the texture as its colour and, if asked for, a
 * depth buffer of the same size.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace tess {

RenderTexture::RenderTexture(glm::ivec2 size, Depth depth) : Texture(size), depth_(depth) {}

unsigned RenderTexture::framebuffer() {
    // Later calls bind nothing, so a caller has to bind the name it gets.
    if (framebuffer_.exists())
        return framebuffer_.name();
    bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName(), 0);
    if (depth_ == Depth::With) {
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_.name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size().x, size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_.name());
    }
    return framebuffer_.name();
}

} // namespace tess
