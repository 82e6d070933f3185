/*
 * Turns sprites, textures and text into quads and polygons with brushes for the draw list. After
 * begin has set the transform, clip and style, the sprite methods dip first: that picks the level
 * of detail, the atlas region and the surface, and returns the brush and uv to draw with. Text
 * instead lays distance field passes over each other. As atlas sprites without a material and text
 * use the same default surface, they can share a batch.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"

namespace tess {
namespace {

const Rect kWhole{Vec2(0), Vec2(1)};

/// The smallest level that still has a little more than a texel for each pixel: sharp, yet without shimmer.
int levelFor(float texelsPerPixel) {
    constexpr float kSpareTexels = 1.1f;
    // At 5 texels per pixel, 5 / 1.1 is about 4.5, so the level is 2. The inner max keeps sprites
    // that are enlarged at level 0.
    return std::clamp(std::ilogb(std::max(texelsPerPixel / kSpareTexels, 1.0f)), 0, Sprite::kLevels - 1);
}

/// Where a ray from the centre, turned clockwise from the top, leaves the unit square.
Vec2 rimPoint(float turn) {
    const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the longer component pushes the point from a circle out to the square: a turn of
    // 0 gives (0.5, 1), and 0.125 gives the corner (1, 1).
    return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Painter::begin(const Mat4& toWorld, const std::optional<Rect>& clip, const Style& style) {
    list_.setTransform(toWorld);
    list_.setClip(clip);
    style_ = style;
}

Painter::Ink Painter::dip(Sprite* sprite, float scale) {
    const int level = sprite ? levelFor(sprite->density() / (scale * style_.pixelsPerUnit)) : 0;
    // A material rules out the atlas, so the sprite then comes with its own texture and the whole
    // uv. The same happens to a sprite that gets no region. Without a sprite or a material, the
    // white region gives a plain colour.
    const AtlasRegion* region = style_.material ? nullptr : sprite ? sprite->regionIn(atlas_, level) : &atlas_.white();
    Ink ink{brush(), region ? region->uv : kWhole};
    if (region)
        ink.brush.page = region->page;
    list_.setSurface({sprite && !region ? sprite->texture() : nullptr, style_.material});
    return ink;
}

Painter::Ink Painter::dipToFill(Sprite* sprite, const Rect& area) {
    const Vec2 scale = sprite ? area.size() / sprite->size() : Vec2(1);
    // The axis that is stretched more decides the level, so that it stays sharp.
    return dip(sprite, std::max(scale.x, scale.y));
}

void Painter::stretched(Sprite* sprite, const Rect& area, const Rect& part) {
    const Ink ink = dipToFill(sprite, area);
    // Cutting the area and the uv by the same part uncovers the picture instead of squeezing it.
    list_.addQuad(partOf(area, part), partOf(ink.uv, part), ink.brush);
}

void Painter::sliced(Sprite& sprite, const Rect& area, const Rect& part, float borderScale) {
    const Edges& border = sprite.border();
    // How many times the two borders together fit in a rectangle, on each axis. The lower bound
    // avoids dividing by a border of zero.
    const auto roomIn = [&border](const Rect& rect) { return rect.size() / glm::max(border.total(), 1e-3f); };
    const Vec2 room = roomIn(area);
    // Borders totalling 40 in an area 20 wide get a scale of at most 0.5, so opposite ones never
    // overlap.
    const float scale = std::min({borderScale, room.x, room.y});
    const Ink ink = dip(&sprite, scale);

    const Rect outer = partOf(area, part);
    // The part may be narrower than the whole area, so its borders are squeezed once more, on each
    // axis by itself.
    const Vec2 squeezed = glm::min(roomIn(outer), scale);
    const Rect middleUv = partOf(ink.uv, {border.low / sprite.size(), 1.0f - border.high / sprite.size()});
    const Vec2 at[] = {outer.min, outer.min + border.low * squeezed, outer.max - border.high * squeezed, outer.max};
    const Vec2 uv[] = {ink.uv.min, middleUv.min, middleUv.max, ink.uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            list_.addQuad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                          {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, ink.brush);
}

void Painter::tiled(Sprite& sprite, const Rect& area, float tileScale) {
    constexpr float kMostTilesAcross = 128;
    const Ink ink = dip(&sprite, tileScale);
    // Tiles grow where more than 128 would be needed: an area of 1280 with tiles of 5 gets tiles
    // of 10. This bounds the number of quads.
    const Vec2 tile = glm::max(sprite.size() * tileScale, area.size() / kMostTilesAcross);
    const glm::ivec2 counts = glm::ceil(area.size() / tile);
    for (int y = 0; y < counts.y; ++y)
        for (int x = 0; x < counts.x; ++x) {
            const Vec2 corner = area.min + tile * Vec2(x, y);
            const Vec2 end = glm::min(area.min + tile * Vec2(x + 1, y + 1), area.max);
            // The last tile is cut, not squashed. With tiles of 10 in a width of 25, the third is
            // 5 wide and shows half the picture.
            list_.addQuad({corner, end}, partOf(ink.uv, {Vec2(0), (end - corner) / tile}), ink.brush);
        }
}

void Painter::sector(Sprite* sprite, const Rect& area, float turn) {
    // Each eighth of the square is a triangle.
    constexpr float kStep = 0.125f;
    const Ink ink = dipToFill(sprite, area);
    const auto corner = [&](Vec2 share) {
        return DrawList::Corner{area.min + area.size() * share, ink.uv.min + ink.uv.size() * share};
    };
    const auto rim = [&](int step) {
        // The last triangle ends at the turn itself: 0.3 gives rim points at 0, 0.125, 0.25 and
        // 0.3. The sign is put back here, so a negative turn goes anticlockwise.
        return corner(rimPoint(std::copysign(std::min(static_cast<float>(step) * kStep, std::abs(turn)), turn)));
    };
    for (int step = 0; static_cast<float>(step) * kStep < std::abs(turn); ++step) {
        const DrawList::Corner triangle[] = {corner(Vec2(0.5f)), rim(step), rim(step + 1)};
        list_.addPolygon(triangle, ink.brush);
    }
}

void Painter::particle(Sprite* sprite, Vec2 center, float size, float degrees, float alpha) {
    const Mat4 own = list_.transform();
    const Vec2 shape = sprite ? sprite->size() / sprite->size().x : Vec2(1);
    // The size is in world units, so it is divided by the length of the node's x axis to choose
    // the level in the painter's units.
    Ink ink = dipToFill(sprite, {Vec2(0), shape * size / glm::length(Vec2(own[0]))});
    ink.brush.color.a *= alpha;
    const Vec2 right = size * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    // Replaces the node's transform with one turned and sized for the particle, keeping only the
    // node's z. The old one is put back after the quad, for the shapes that follow.
    list_.setTransform({Vec4(right, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0), Vec4(center, own[3].z, 1)});
    list_.addQuad({-shape / 2.0f, shape / 2.0f}, ink.uv, ink.brush);
    list_.setTransform(own);
}

void Painter::textured(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv) {
    list_.setSurface({texture, style_.material});
    list_.addQuad(area, uv, brush());
}

void Painter::text(const TextLayout& layout, Vec2 origin, const TextLook& look) {
    list_.setSurface({});
    // Goes from back to front: shadow, outline, letters. At a style alpha of 0.5, the outline
    // keeps a quarter of its own alpha.
    if (look.outline.a > 0) {
        // A fading outline would show through the fading letters, so it goes faster.
        const Color color = look.outline.withAlpha(look.outline.a * style_.color.a * style_.color.a);
        if (look.shadow > 0)
            textPass(layout, origin, {color, look.outlineWidth, look.shadow});
        if (look.outlineWidth > 0)
            textPass(layout, origin, {color, look.outlineWidth, 0});
    }
    textPass(layout, origin, {});
}

void Painter::textPass(const TextLayout& layout, Vec2 origin, const TextPass& pass) {
    Brush ink = brush();
    // A pass has a colour only if it is a shadow or an outline, so this leaves the letters alone.
    ink.grey |= pass.color && style_.greyOutlines;
    const std::span<const TextLayout::Letter> letters = layout.letters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Glyph* glyph = letters[i].glyph;
        if (!glyph)
            continue;
        // Baking comes before the box and region are read.
        font_.bake(*glyph, atlas_);
        if (glyph->box.empty())
            continue;
        const std::optional<Color>& tagged = layout.colorOf(i);
        ink.color = pass.color.value_or(tagged ? tagged->withAlpha(tagged->a * style_.color.a) : style_.color);
        ink.page = glyph->region.page;

        // The edge is blurred over one pixel, and must have died away where the field ends.
        const float size = letters[i].size;
        const float pixel = std::min(1 / (size * style_.pixelsPerUnit), Font::kReach);
        // Leaves half a pixel within the field's reach for the blur, however wide the outline is
        // meant to be.
        const float grow = std::min(pass.grow, Font::kReach - pixel / 2);
        ink.gain = Font::kReach / kFieldEdge / pixel;
        // A field value of kFieldEdge becomes 0.5 + grow / pixel, which is one half for plain
        // letters. A value of 0 becomes at most 0, thanks to the limit on grow, so the quad's
        // border does not show.
        ink.bias = 0.5f + (grow - Font::kReach) / pixel;

        // Trims the margin that would come out transparent. The box and the uv lose the same
        // share, so the letter keeps its place and size.
        const Vec2 unused = std::max(Font::kReach - grow - pixel, 0.0f) / glyph->box.size();
        const Rect used{unused, 1.0f - unused};
        const Rect box = partOf(glyph->box, used);
        const Vec2 pen = origin + letters[i].pen - Vec2(0, pass.drop * size);
        list_.addQuad({pen + box.min * size, pen + box.max * size}, partOf(glyph->region.uv, used), ink);
    }
}

} // namespace tess
