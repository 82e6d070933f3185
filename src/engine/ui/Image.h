#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace tess {

/// Shows a sprite, sliced if that has a border. Without a sprite it is a plain rectangle once it has been given a
/// colour, and invisible until then. It catches presses unless told otherwise.
class Image : public Graphic {
public:
    /// Horizontal grows from the left, vertical from the bottom, radial clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    Image() : Graphic(true) {}
    static void describe(Attributes& attributes);

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite);
    void setSprite(std::string_view path) { setSprite(Sprite::load(path)); }
    /// Gives the rectangle the sprite's own size.
    void setNativeSize();

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }
    void setFill(Fill fill) { fill_ = fill; }
    void setKeepAspect(bool keep) { keepAspect_ = keep; }

    /// Whether it draws anything where it stands.
    bool isDrawn() const { return fillAmount_ > 0 && (sprite_ || wasGivenColor() || material()); }

    float preferredSize(int axis) override;
    void paint(Painter& painter) override;
    void onAttributesChanged() override;

private:
    Rect area() const;
    Rect filledPart() const;

    SpritePtr sprite_;
    Fill fill_ = Fill::Horizontal;
    float fillAmount_ = 1;
    /// Of the sprite's border and tiles, and of its native size.
    float spriteScale_ = 1;
    bool reverse_ = false;
    bool keepAspect_ = false;
    bool tiled_ = false;
    bool sized_ = false;
};

} // namespace tess
