/*
 * Connects pictures in the 3D scene to the UI renderer, which holds them from enabling to
 * disabling, and describes their attributes. The paint methods give only shapes in canvas units
 * about the node. They do not read the colour, which is left to whoever sets the painter's style.
 */
#include "engine/ui/WorldGraphic.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/UIRenderer.h"

namespace tess {

TESS_COMPONENT(TextMesh);
TESS_COMPONENT(SpriteRenderer);

void WorldGraphic::describe(Attributes& attributes) {
    attributes.add("color", &WorldGraphic::color_);
    attributes.add("alpha", &WorldGraphic::alpha, &WorldGraphic::setAlpha);
}

void WorldGraphic::onEnable() {
    world().service<UIRenderer>().add(*this);
}

void WorldGraphic::onDisable() {
    world().service<UIRenderer>().remove(*this);
}

void TextMesh::describe(Attributes& attributes) {
    WorldGraphic::describe(attributes);
    attributes.shorthand<TextMesh>("text", &TextMesh::setText);
    attributes.copied(&TextMesh::block_);
    attributes.add("fontSize", &TextMesh::fontSize_);
    attributes.add("align", &TextMesh::alignment_);
    attributes.add("outline", &TextMesh::outline_);
}

void TextMesh::paint(Painter& painter) {
    painter.text(block_.arranged({.size = fontSize_, .align = alignment_.point}, {}), {}, {.outline = outline_});
}

void SpriteRenderer::describe(Attributes& attributes) {
    WorldGraphic::describe(attributes);
    attributes.add("sprite", &SpriteRenderer::sprite_);
}

void SpriteRenderer::paint(Painter& painter) {
    // The painter would take a null sprite for plain white, but here it means that nothing is
    // drawn.
    if (!sprite_)
        return;
    // A 100 by 60 sprite with its pivot at (0.5, 0.5) spans (-50, -30) to (50, 30).
    const Vec2 corner = -sprite_->size() * sprite_->pivot();
    painter.stretched(sprite_.get(), {corner, corner + sprite_->size()});
}

} // namespace tess
