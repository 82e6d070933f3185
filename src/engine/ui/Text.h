#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace tess {

/// Shows a text, which may hold <color=#rrggbb> and <size=n> tags. It wraps within its rectangle and shrinks where it
/// would not fit; along a side of no length it is free, and is aligned about the pivot. Presses pass through it unless
/// told otherwise.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}
    static void describe(Attributes& attributes);

    const std::string& text() const { return block_.text(); }
    void setText(std::string_view text);

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// From 0 0 for the bottom left to 1 1 for the top right.
    void setAlignment(Vec2 point) { alignment_.point = point; }
    /// Transparent for none.
    Color outlineColor() const { return outline_; }
    void setOutlineColor(Color color) { outline_ = color; }
    void setRichText(bool rich) { rich_ = rich; }

    /// Whether the text sticks out of its rectangle even at its smallest size.
    bool overflows() { return arranged().overflows(); }
    /// The text as it is laid out now, from the rectangle's lower left corner.
    const TextLayout& arranged();

    /// The width of the unwrapped text, or its height when wrapped at the rectangle's width.
    float preferredSize(int axis) override;
    bool staysInRect() const override { return !rectTransform().rect().empty(); }
    void paint(Painter& painter) override;
    void onAttributesChanged() override;

private:
    TextLayout::Options options() const;

    TextBlock block_;
    float fontSize_ = 32;
    /// 0 stands for a fixed share of the font size.
    float minSize_ = 0;
    float lineSpacing_ = 1;
    Alignment alignment_;
    bool wrap_ = true;
    bool rich_ = true;
    Color outline_ = kClear;
    float outlineWidth_ = TextLook().outlineWidth;
    float shadow_ = TextLook().shadow;
};

} // namespace tess
