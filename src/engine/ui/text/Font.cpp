/*
 * Finds the face that can draw a character and makes its picture only when needed. Looking up a
 * glyph settles its face and advance, which is enough to lay out text. Baking renders it large
 * with SDL_ttf, crops the ink, turns that into a distance field and stores it in the atlas. Glyphs
 * and kerning pairs stay in maps, so later requests reuse them.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/Assets.h"
#include "engine/ui/text/DistanceField.h"
#include "platform/Log.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace tess {
namespace {

struct FaceRecipe {
    const char* path;
    int pixelsPerEm; ///< Of the rendering; the field has half as many.
    float weight;    ///< Ems added around each stroke, so that both faces look equally bold.
};

// In order of preference: the first face that has a character draws it. Glyph::face and kLatin are
// indices into this list.
constexpr FaceRecipe kFaces[] = {{"Fonts/Latin.ttf", 128, 0.010f}, {"Fonts/Chinese.ttc", 96, 0.016f}};
constexpr int kLatin = 0;
constexpr float kRoughAdvance = 0.6f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t alphaAt(const SDL_Surface& surface, std::ptrdiff_t x, std::ptrdiff_t y) {
    const void* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

// Without ink both corners keep their starting values and the width comes out as -1 - w + 1 = -w,
// which bake takes as nothing to draw.
SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{-1, -1};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (alphaAt(surface, x, y) != 0) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x), y};
            }
    return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

// Rounds the ink up to even sides, which the halving needs: 13 wide with a margin of 26 gives 14 +
// 52 = 66. The spare column stays 0.
GreyImage cutOut(const SDL_Surface& surface, const SDL_Rect& ink, int margin) {
    GreyImage image{(ink.w + 1) / 2 * 2 + 2 * margin, (ink.h + 1) / 2 * 2 + 2 * margin, {}};
    image.values.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            image.values[(y + margin) * image.width + x + margin] = alphaAt(surface, ink.x + x, ink.y + y);
    return image;
}

} // namespace

class Font::Face {
public:
    explicit Face(const FaceRecipe& recipe) : recipe_(recipe), started_(TTF_Init() == 0) {
        font_ = TTF_OpenFont(assets().locate(recipe.path).c_str(), recipe.pixelsPerEm);
        if (font_)
            TTF_SetFontHinting(font_, TTF_HINTING_NONE);
        else
            log::problem("Missing font {}: {}", recipe.path, TTF_GetError());
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    ~Face() {
        if (font_)
            TTF_CloseFont(font_);
        // SDL_ttf counts its starts, so a face undoes only its own, after closing its font.
        if (started_)
            TTF_Quit();
    }

    bool has(char32_t code) const { return font_ && TTF_GlyphIsProvided32(font_, code); }

    float advance(char32_t code) const {
        int pixels = 0;
        TTF_GlyphMetrics32(font_, code, nullptr, nullptr, nullptr, nullptr, &pixels);
        return ems(pixels) + recipe_.weight;
    }

    /// Only shaping reads the face's kerning tables, so the pair is measured between two letters that never kern.
    float kerning(char left, char right) const {
        // All but the pair's own kerning cancels out. If H is 90 wide, A and V 80 and the pair
        // kerns by -10, this is 330 - 260 - 260 + 180 = -10.
        return ems(width({left, right}) - width({left}) - width({right}) + width({}));
    }

    void bake(Glyph& glyph, Atlas& atlas) const {
        const Surface surface(font_ ? TTF_RenderGlyph32_Blended(font_, glyph.code, {255, 255, 255, 255}) : nullptr,
                              &SDL_FreeSurface);
        const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
        if (ink.w <= 0)
            return;
        const auto em = static_cast<float>(recipe_.pixelsPerEm);
        // Leaves room for the field to fall to 0 around the thickened shape. For the Latin face
        // that is (0.1875 + 0.010) * 128 = 25.28, so 26 pixels.
        const int margin = static_cast<int>(std::ceil((kReach + recipe_.weight) * em));
        const GreyImage coverage = cutOut(*surface, ink, margin);
        glyph.region = atlas.addField(halfSizeDistanceField(coverage, kReach * em, recipe_.weight * em));

        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font_, glyph.code, &left, nullptr, nullptr, &top, nullptr);
        // The rendering starts at the pen and the ascender, unless the glyph reaches beyond them.
        left = std::min(left, 0) + ink.x - margin;
        // Rows count downwards but top counts up from the baseline, so the blank rows above the
        // ink are subtracted.
        top = std::max(top, TTF_FontAscent(font_)) - ink.y + margin;
        glyph.box = {{ems(left), ems(top - coverage.height)}, {ems(left + coverage.width), ems(top)}};
    }

private:
    float ems(int pixels) const { return static_cast<float>(pixels) / static_cast<float>(recipe_.pixelsPerEm); }

    int width(std::initializer_list<char> letters) const {
        int pixels = 0;
        TTF_SizeUTF8(font_, ("H" + std::string(letters) + "H").c_str(), &pixels, nullptr);
        return pixels;
    }

    FaceRecipe recipe_;
    bool started_;
    TTF_Font* font_ = nullptr;
};

Font::Font() {
    for (const FaceRecipe& recipe : kFaces)
        faces_.push_back(std::make_unique<Face>(recipe));
}

Font::~Font() = default;

// The reference stays valid as the map grows, and TextLayout keeps pointers to these glyphs. A
// missing character is stored as a copy of '?', so it is reported once; '?' itself ends the
// recursion.
Glyph& Font::glyph(char32_t code) {
    if (const auto known = glyphs_.find(code); known != glyphs_.end())
        return known->second;
    for (int face = 0; face < std::ssize(faces_); ++face)
        if (faces_[face]->has(code))
            return glyphs_[code] = {.code = code, .advance = faces_[face]->advance(code), .face = face};
    log::problem("Missing glyph U+{:04X}", static_cast<std::uint32_t>(code));
    return glyphs_[code] = code == '?' ? Glyph{.advance = kRoughAdvance, .baked = true} : glyph('?');
}

float Font::kerning(const Glyph& left, const Glyph& right) {
    const auto kerns = [](const Glyph& glyph) { return glyph.face == kLatin && glyph.code > ' ' && glyph.code <= '~'; };
    // After an f the shaper would measure a ligature, which is not what gets drawn.
    if (!kerns(left) || !kerns(right) || left.code == 'f')
        return 0;
    const auto [pair, isNew] = kernings_.try_emplace(left.code << 8 | right.code);
    if (isNew)
        pair->second = faces_[kLatin]->kerning(static_cast<char>(left.code), static_cast<char>(right.code));
    return pair->second;
}

void Font::bake(Glyph& glyph, Atlas& atlas) {
    // Marked before the work, so a blank glyph is not rendered again at each draw.
    if (!std::exchange(glyph.baked, true))
        faces_[glyph.face]->bake(glyph, atlas);
}

} // namespace tess
