/*
 * Paints its texture through the uv rectangle, or a plain rectangle if it has no texture but a
 * colour or a material.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/draw/Painter.h"

namespace tess {

TESS_COMPONENT(RawImage);

void RawImage::describe(Attributes& attributes) {
    Graphic::describe(attributes);
    attributes.shorthand<RawImage>("texture", [](RawImage& image, std::string_view path) {
        // Just the sprite's texture is kept, so uv counts over all of it. A failed load clears the
        // texture.
        const SpritePtr sprite = Sprite::load(path);
        image.texture_ = sprite ? sprite->texture() : nullptr;
    });
    attributes.copied(&RawImage::texture_);
    attributes.copied(&RawImage::uv_);
}

void RawImage::paint(Painter& painter) {
    if (texture_)
        painter.textured(texture_, rectTransform().rect(), uv_);
    else if (wasGivenColor() || material())
        painter.stretched(nullptr, rectTransform().rect());
}

} // namespace tess
