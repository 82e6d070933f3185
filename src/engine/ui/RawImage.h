#pragma once

#include "engine/ui/Graphic.h"

namespace tess {

class Texture;

/// Shows a texture, such as a photo or what a camera has drawn, at the cost of a draw call of its own. Without one it
/// is a plain rectangle once it has been given a colour.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(true) {}
    static void describe(Attributes& attributes);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The part of the texture that is shown.
    void setUvRect(const Rect& uv) { uv_ = uv; }

    void paint(Painter& painter) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uv_{Vec2(0), Vec2(1)};
};

} // namespace tess
