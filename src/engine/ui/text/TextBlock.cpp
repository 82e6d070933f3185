/*
 * Puts off parsing and arranging until a size or a layout is asked for, and repeats only the steps
 * whose input has changed.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/scene/World.h"
#include "engine/ui/text/Font.h"

namespace tess {

bool TextBlock::setText(std::string_view text) {
    if (text == text_)
        return false;
    text_ = text;
    parsed_ = false;
    return true;
}

void TextBlock::prepare(const TextLayout::Options& options) {
    if (parsed_ && options == options_)
        return;
    layout_.setText(world().service<Font>(), text_, options.rich);
    options_ = options;
    parsed_ = true;
    arrangedIn_.reset();
}

const TextLayout& TextBlock::arranged(const TextLayout::Options& options, Vec2 box) {
    prepare(options);
    if (std::exchange(arrangedIn_, box) != box)
        layout_.arrange(options, box);
    return layout_;
}

Vec2 TextBlock::measure(const TextLayout::Options& options, float width) {
    prepare(options);
    // Measuring breaks the lines of the same layout anew, so the next call of arranged must place
    // them again.
    arrangedIn_.reset();
    return layout_.measure(options, width);
}

} // namespace tess
