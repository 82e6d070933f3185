#pragma once

#include "engine/render/Texture.h"

namespace tess {

/// A texture that cameras and blits can draw into.
class RenderTexture : public Texture {
public:
    enum class Depth { Without, With };

    explicit RenderTexture(glm::ivec2 size, Depth depth = Depth::Without);

    /// The framebuffer that draws into it; the first call makes it, and leaves it bound.
    unsigned framebuffer();

private:
    Depth depth_;
    GlObject depthBuffer_{GlObject::Kind::Renderbuffer};
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
};

} // namespace tess
