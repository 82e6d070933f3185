#include "play/TextCuts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "framework/ui/ViewBase.h"
#include "guide/overlay/NG_Finger.h"

#include <optional>

namespace tess {
namespace {

/// Of a letter's size: how far its ink reaches above and below the baseline, roughly.
constexpr float kAscent = 0.75F;
constexpr float kDescent = 0.2F;
/// In pixels: what rounding and the letters' own margins may take.
constexpr float kSlack = 2;
/// A picture at least this opaque hides the letters under it; a fainter one only dims them.
constexpr float kHidingAlpha = 0.7F;

bool isBlank(char32_t code) {
    return code <= U' ' || code == U'\u00A0' || code == U'\u3000';
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

Rect shrunk(const Rect& rect) {
    return {rect.min + kSlack, rect.max - kSlack};
}

/// On the screen, in pixels from the bottom left: the box around the letters that leave ink.
std::optional<Rect> inkOf(Text& text) {
    const TextLayout& layout = text.arranged();
    const Mat4& toWorld = text.node().localToWorld();
    const Vec2 origin = text.rectTransform().rect().min;
    std::optional<Rect> ink;
    for (const TextLayout::Letter& letter : layout.letters()) {
        if (!letter.glyph || isBlank(letter.glyph->code))
            continue;
        const Vec2 low = origin + letter.pen + Vec2(0, -kDescent * letter.size);
        const Vec2 high = origin + letter.pen + Vec2(letter.glyph->advance * letter.size, kAscent * letter.size);
        const Vec2 a = CanvasSpace::worldToScreen(transformPoint(toWorld, Vec3(low, 0)));
        const Vec2 b = CanvasSpace::worldToScreen(transformPoint(toWorld, Vec3(high, 0)));
        const Rect box{glm::min(a, b), glm::max(a, b)};
        ink = ink ? Rect{glm::min(ink->min, box.min), glm::max(ink->max, box.max)} : box;
    }
    return ink;
}

float alphaOf(const Image& image) {
    float alpha = image.alpha();
    for (const Node* node = &image.node(); node; node = node->parent())
        if (const auto* group = node->get<CanvasGroup>())
            alpha *= group->alpha();
    return alpha;
}

/// A mask or the screen's edge takes some of the letters away. A list that scrolls is meant to cut its rows.
bool isClipped(const WidgetView& widget, const Text& text, const Rect& ink) {
    const Rect whole = text.rectTransform().screenRect();
    if (whole.empty() || text.node().getInParents<ScrollView>())
        return false;
    const Rect inside = shrunk(ink.intersection(whole));
    return !inside.empty() && !contains(widget.visible, inside);
}

/// The tutorial's finger lies on what it points at, labels and all.
bool pointsAt(const Node& cover, const Node& text) {
    const auto* finger = cover.getInParents<NG_Finger>();
    return finger && finger->pointedAt() && text.isWithin(*finger->pointedAt());
}

/// By a picture of a view in front, such as the tutorial's finger. Within a view, what overlaps is its own design.
bool isPartlyHidden(std::span<const WidgetView> widgets, std::size_t index, const Rect& ink) {
    const Node& text = *widgets[index].node;
    const ViewBase* view = text.getInParents<ViewBase>();
    const Rect letters = shrunk(ink.intersection(widgets[index].visible));
    if (letters.empty())
        return false;
    for (const WidgetView& above : widgets.subspan(index + 1)) {
        const auto* image = above.node->get<Image>();
        if (!image || !image->isDrawn() || image->additive() || letters.intersection(above.visible).empty() ||
            above.node->getInParents<ViewBase>() == view || pointsAt(*above.node, text))
            continue;
        if (contains(above.visible, letters))
            return false;
        if (alphaOf(*image) >= kHidingAlpha)
            return true;
    }
    return false;
}

bool isTextCut(std::span<const WidgetView> widgets, std::size_t index) {
    Text* text = widgets[index].node->get<Text>();
    if (!text || text->text().empty())
        return false;
    if (text->overflows())
        return true;
    const std::optional<Rect> ink = inkOf(*text);
    return ink && (isClipped(widgets[index], *text, *ink) || isPartlyHidden(widgets, index, *ink));
}

} // namespace

TextCuts::TextCuts(std::span<const WidgetView> widgets) : cut_(widgets.size()) {
    for (std::size_t i = 0; i < widgets.size(); ++i)
        cut_[i] = isTextCut(widgets, i);
}

} // namespace tess
