/*
 * Connects a text block to the widget tree. Setters that change the text's size mark the layout
 * dirty, and the layout then asks preferredSize. Painting and the overflow test go through
 * arranged, which uses the options and rectangle of that moment.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/layout/Layout.h"

namespace tess {
namespace {

constexpr float kSmallestShare = 0.6f;

} // namespace

TESS_COMPONENT(Text);

void Text::describe(Attributes& attributes) {
    Graphic::describe(attributes);
    attributes.shorthand<Text>("text", &Text::setText);
    attributes.copied(&Text::block_);
    attributes.add("fontSize", &Text::fontSize_);
    attributes.add("minSize", &Text::minSize_);
    attributes.add("lineSpacing", &Text::lineSpacing_);
    attributes.add("align", &Text::alignment_);
    attributes.add("wrap", &Text::wrap_);
    attributes.add("rich", &Text::rich_);
    attributes.add("outline", &Text::outline_);
    attributes.add("outlineWidth", &Text::outlineWidth_);
    attributes.add("shadow", &Text::shadow_);
}

void Text::onAttributesChanged() {
    Layout::markDirty(node());
}

void Text::setText(std::string_view text) {
    // Setting the same text again costs no new layout.
    if (block_.setText(text))
        Layout::markDirty(node());
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    Layout::markDirty(node());
}

TextLayout::Options Text::options() const {
    return {.size = fontSize_,
            .minSize = minSize_ > 0 ? minSize_ : fontSize_ * kSmallestShare,
            .lineSpacing = lineSpacing_,
            .wrap = wrap_,
            .rich = rich_,
            .align = alignment_.point};
}

const TextLayout& Text::arranged() {
    return block_.arranged(options(), rectTransform().size());
}

float Text::preferredSize(int axis) {
    // A width of 0 leaves the text unwrapped. The height depends on the rectangle's present width,
    // so the width has to be settled before axis 1 is asked for.
    return block_.measure(options(), axis == 0 ? 0 : rectTransform().size().x)[axis];
}

void Text::paint(Painter& painter) {
    painter.text(arranged(), rectTransform().rect().min, {outline_, outlineWidth_, shadow_});
}

} // namespace tess
