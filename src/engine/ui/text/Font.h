#pragma once

#include "engine/ui/draw/Atlas.h"

#include <memory>
#include <unordered_map>

namespace tess {

/// One character of the font. Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
    char32_t code = 0;
    float advance = 0;
    int face = 0;

    /// The picture, made by Font::bake when the glyph is first drawn. An empty box draws nothing.
    bool baked = false;
    Rect box;
    AtlasRegion region;
};

/// The game's one typeface: a rounded Latin face that falls back to a Chinese one. Pictures are distance fields, so
/// one serves every size and outline. Glyphs live as long as the font. A character that neither face has is reported
/// and shown as '?'; without the font files, texts are measured roughly and not drawn.
class Font {
public:
    /// How far from a glyph's edge its field reaches, in ems: the limit of an outline.
    static constexpr float kReach = 0.1875f;

    Font();
    ~Font();

    Glyph& glyph(char32_t code);
    float kerning(const Glyph& left, const Glyph& right);
    void bake(Glyph& glyph, Atlas& atlas);

private:
    class Face;

    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint32_t, float> kernings_;
};

} // namespace tess
