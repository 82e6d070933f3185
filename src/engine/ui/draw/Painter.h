#pragma once

#include "engine/ui/draw/DrawList.h"

namespace tess {

class Atlas;
class Font;
class Sprite;
class TextLayout;
struct TextLook;

/// A part of a rectangle, given in shares of it.
inline Rect partOf(const Rect& whole, const Rect& part) {
    return {whole.min + whole.size() * part.min, whole.min + whole.size() * part.max};
}

/// Turns the sprites and texts of one graphic after another into triangles. Areas are in the graphic's own space, and
/// a null sprite is plain white. It needs no graphics context.
class Painter {
public:
    /// What holds for all the shapes of one graphic.
    struct Style {
        Color color;
        Material* material = nullptr;
        /// Screen pixels to one of its units.
        float pixelsPerUnit = 1;
        bool grey = false;
        bool greyOutlines = false;
        bool additive = false;
    };

    Painter(DrawList& list, Atlas& atlas, Font& font) : list_(list), atlas_(atlas), font_(font) {}

    void begin(const Mat4& toWorld, const std::optional<Rect>& clip, const Style& style);

    /// Only `part` of it, given in shares, is drawn.
    void stretched(Sprite* sprite, const Rect& area, const Rect& part = {Vec2(0), Vec2(1)});
    /// The whole sprite in `part` of the area, with the corners that the whole area would have, as far as they fit.
    void sliced(Sprite& sprite, const Rect& area, const Rect& part, float borderScale);
    void tiled(Sprite& sprite, const Rect& area, float tileScale);
    /// A share of a turn, clockwise from the top; anticlockwise if it is negative.
    void sector(Sprite* sprite, const Rect& area, float turn);
    /// A sprite turned about its centre, which is given in the world's xy plane like its size.
    void particle(Sprite* sprite, Vec2 center, float size, float degrees, float alpha);
    void textured(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv);
    void text(const TextLayout& layout, Vec2 origin, const TextLook& look);

private:
    struct Ink {
        Brush brush;
        Rect uv;
    };

    struct TextPass {
        /// Empty for the letters' own colours.
        std::optional<Color> color;
        float grow = 0;
        float drop = 0;
    };

    Brush brush() const { return {.color = style_.color, .grey = style_.grey, .additive = style_.additive}; }
    /// Gets ready to draw a sprite at `scale` times its own size.
    Ink dip(Sprite* sprite, float scale);
    Ink dipToFill(Sprite* sprite, const Rect& area);
    void textPass(const TextLayout& layout, Vec2 origin, const TextPass& pass);

    DrawList& list_;
    Atlas& atlas_;
    Font& font_;
    Style style_;
};

} // namespace tess
