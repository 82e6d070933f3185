#pragma once

#include "engine/ui/text/TextLayout.h"

#include <string>

namespace tess {

/// What is drawn around the letters. Lengths are shares of the font size.
struct TextLook {
    Color outline = kClear;
    float outlineWidth = 0.1f;
    /// How far a copy of the outline is dropped.
    float shadow = 0.06f;
};

/// A text with its layout, which is worked out again only when the text, the options or the box have changed.
class TextBlock {
public:
    const std::string& text() const { return text_; }
    /// Answers whether it is another text than before.
    bool setText(std::string_view text);

    const TextLayout& arranged(const TextLayout::Options& options, Vec2 box);
    Vec2 measure(const TextLayout::Options& options, float width);

private:
    void prepare(const TextLayout::Options& options);

    std::string text_;
    TextLayout layout_;
    TextLayout::Options options_;
    std::optional<Vec2> arrangedIn_;
    bool parsed_ = false;
};

} // namespace tess
