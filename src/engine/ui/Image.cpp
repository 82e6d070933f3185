/*
 * Draws a sprite, or a plain area without one, in one of several ways. area() settles the
 * rectangle and filledPart() the visible share of it, and paint() picks the painter's method from
 * the settings. The sprite's size also feeds the layout and the initial size of the rectangle.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Layout.h"

namespace tess {

TESS_COMPONENT(Image);

void Image::describe(Attributes& attributes) {
    Graphic::describe(attributes);
    attributes.add("sprite", &Image::sprite_);
    attributes.add("spriteScale", &Image::spriteScale_);
    attributes.add("keepAspect", &Image::keepAspect_);
    attributes.add("tiled", &Image::tiled_);
    attributes.choice("fill", &Image::fill_,
                      {{"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}, {"radial", Fill::Radial}});
    attributes.add("reverse", &Image::reverse_);
    attributes.add("fillAmount", &Image::fillAmount, &Image::setFillAmount);
    // Copied so that a copy keeps the size of its source instead of being sized afresh.
    attributes.copied(&Image::sized_);
}

void Image::onAttributesChanged() {
    const RectTransform& rect = rectTransform();
    // A zero sizeDelta means no size only where the anchors meet; with anchors apart the rectangle
    // stretches with its parent.
    const bool hasNoSize = rect.sizeDelta() == Vec2(0) && rect.anchorMin() == rect.anchorMax();
    // The flag is set on the first call whatever the outcome, so later attribute changes do not
    // override a size.
    if (!std::exchange(sized_, true) && hasNoSize)
        setNativeSize();
}

void Image::setSprite(SpritePtr sprite) {
    if (sprite == sprite_)
        return;
    sprite_ = std::move(sprite);
    // preferredSize() depends on the sprite, so the layout has to be worked out again.
    Layout::markDirty(node());
}

void Image::setNativeSize() {
    if (sprite_)
        rectTransform().setSize(sprite_->size() * spriteScale_);
}

float Image::preferredSize(int axis) {
    return sprite_ ? sprite_->size()[axis] * spriteScale_ : 0;
}

Rect Image::area() const {
    const Rect whole = rectTransform().rect();
    if (!keepAspect_ || !sprite_)
        return whole;
    // The smaller ratio fits both ways: a 50 x 50 sprite in 200 x 100 has ratios 4 and 2, and
    // becomes 100 x 100 in the centre.
    const Vec2 ratio = whole.size() / sprite_->size();
    const Vec2 half = sprite_->size() * std::min(ratio.x, ratio.y) / 2.0f;
    return {whole.center() - half, whole.center() + half};
}

// In fractions of the area: a horizontal fill of 0.25 spans x from 0 to 0.25, or from 0.75 to 1
// when reversed.
Rect Image::filledPart() const {
    Rect part{Vec2(0), Vec2(1)};
    const int axis = fill_ == Fill::Vertical ? 1 : 0;
    if (reverse_)
        part.min[axis] = 1 - fillAmount_;
    else
        part.max[axis] = fillAmount_;
    return part;
}

void Image::paint(Painter& painter) {
    const Rect whole = area();
    if (whole.empty() || !isDrawn())
        return;
    // Comes first, so a partial radial fill ignores tiling and borders; the sign of the amount
    // carries the direction. A full one falls through to the cases below. Tiles are laid in the
    // part already cut out, while the other two get the whole rectangle and the part separately.
    // Without a sprite, only the sector and the stretched case apply.
    if (fill_ == Fill::Radial && fillAmount_ < 1)
        painter.sector(sprite_.get(), whole, reverse_ ? -fillAmount_ : fillAmount_);
    else if (sprite_ && tiled_)
        painter.tiled(*sprite_, partOf(whole, filledPart()), spriteScale_);
    else if (sprite_ && sprite_->hasBorder() && !keepAspect_)
        painter.sliced(*sprite_, whole, filledPart(), spriteScale_);
    else
        painter.stretched(sprite_.get(), whole, filledPart());
}

} // namespace tess
