#pragma once

#include "engine/ui/text/RichText.h"

#include <span>

namespace tess {

class Font;
struct Glyph;

/// Breaks a text into lines and places its glyphs. Lines break after blanks and hyphens and between Chinese
/// characters, but never before closing or after opening punctuation. Its buffers are reused from text to text.
class TextLayout {
public:
    struct Options {
        float size = 0;
        float minSize = 0; ///< The text shrinks as far as this to fit.
        float lineSpacing = 1;
        bool wrap = true;
        bool rich = true;
        Vec2 align; ///< 0 is left or bottom, 1 right or top.

        bool operator==(const Options&) const = default;
    };

    struct Letter {
        Glyph* glyph = nullptr; ///< None for a line break.
        Vec2 pen;               ///< On the baseline, from the box's lower left corner.
        float size = 0;
        float kerning = 0; ///< Against the letter before, in ems.
    };

    void setText(Font& font, std::string_view text, bool tags);

    /// The room the text takes at its full size, when lines may be `width` long; 0 is no limit.
    Vec2 measure(const Options& options, float width);

    /// Places the letters in a box. A side of no length is no limit.
    void arrange(const Options& options, Vec2 box);

    std::span<const Letter> letters() const { return letters_; }
    const std::optional<Color>& colorOf(std::size_t letter) const { return characters_[letter].color; }

    /// Of the last arrangement.
    int lineCount() const { return static_cast<int>(lines_.size()); }
    float size() const { return size_; }
    bool overflows() const { return overflows_; }
    Vec2 end() const { return end_; } ///< The pen after the last letter.

private:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0; ///< Without trailing blanks.
        float size = 0;  ///< Of its largest letter.
    };

    void breakLines(const Options& options, float size, float width);
    Line takeLine(std::size_t first, float width);
    float advance(std::size_t letter, std::size_t lineStart) const;
    bool fits(const Options& options, float size, Vec2 box);
    void place(const Options& options, Vec2 box);

    std::vector<StyledCharacter> characters_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    Vec2 extent_;
    Vec2 end_;
    float size_ = 0;
    bool splitsWord_ = false;
    bool overflows_ = false;
};

} // namespace tess
