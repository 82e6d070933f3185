/*
 * Turns a text into letters with glyphs, breaks them into lines and gives each letter a pen
 * position. setText comes first and fills two lists that share their indices, one of styles and
 * one of letters. Arranging breaks the lines at trial sizes until they fit, then places the lines
 * of the last trial. Measuring stops after breaking, so it leaves the pens as they were.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"

#include <limits>

namespace tess {
namespace {

constexpr float kLineHeight = 1.2f;
/// A line is centred on its capitals and digits, which is where the eye looks for the middle.
constexpr float kBaselineBelowMiddle = 0.35f;
/// The share of a line's height, in ems, that holds no ink and so may stick out of the box.
constexpr float kLeading = 0.2f;
constexpr float kTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

bool isWide(char32_t code) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    return code >= kFirstIdeographic;
}

// Punctuation is tested first and so overrules the wide characters. The blank counts as closing,
// which keeps a run of blanks on the line it follows. A hyphen breaks "well-known" but not "-5",
// since digits come before 'A'.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U" ，。、；：！？）》」』】”’…～,.;:!?)]%";
    constexpr std::u32string_view kOpening = U"（《「『【“‘([";
    if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos)
        return false;
    const bool joinsWords = before == '-' && after >= 'A';
    return before == ' ' || joinsWords || isWide(before) || isWide(after);
}

} // namespace

void TextLayout::setText(Font& font, std::string_view text, bool tags) {
    characters_.clear();
    letters_.clear();
    parseRichText(text, tags, characters_);
    const Glyph* before = nullptr;
    for (const StyledCharacter& character : characters_) {
        Glyph* glyph = character.code == '\n' ? nullptr : &font.glyph(character.code);
        letters_.push_back({.glyph = glyph, .kerning = before && glyph ? font.kerning(*before, *glyph) : 0});
        // Null after a line break, so nothing kerns across it.
        before = glyph;
    }
}

Vec2 TextLayout::measure(const Options& options, float width) {
    breakLines(options, options.size, width);
    return extent_;
}

void TextLayout::arrange(const Options& options, Vec2 box) {
    if (!fits(options, options.size, box) && options.minSize < options.size) {
        constexpr float kPrecision = 0.5f;
        float good = options.minSize;
        // Halves the range until it is at most 0.5 wide: from 20 to 40 it tries 30 first, then 25
        // or 35. If no trial fits, good is still minSize.
        for (float bad = options.size; bad - good > kPrecision;) {
            const float middle = (good + bad) / 2;
            (fits(options, middle, box) ? good : bad) = middle;
        }
        // The last trial may have been a size that failed, so the lines are broken again for the
        // chosen one.
        fits(options, good, box);
    }
    place(options, box);
}

bool TextLayout::fits(const Options& options, float size, Vec2 box) {
    breakLines(options, size, box.x);
    const auto exceeds = [](float length, float limit) { return limit > 0 && length > limit + kTolerance; };
    // Two lines of size 20 are 48 high but need only 48 - 4 = 44. A split word asks for a smaller
    // size too, but does not count as overflow.
    overflows_ = !letters_.empty() && (exceeds(extent_.x, box.x) || exceeds(extent_.y - kLeading * size, box.y));
    return !overflows_ && !splitsWord_;
}

void TextLayout::breakLines(const Options& options, float size, float width) {
    size_ = size;
    // Tagged sizes shrink in proportion: 30 in a text of 20 becomes 15 when the text is tried at
    // 10.
    for (std::size_t i = 0; i < letters_.size(); ++i)
        letters_[i].size = characters_[i].size > 0 ? characters_[i].size * size / options.size : size;
    lines_.clear();
    extent_ = {};
    splitsWord_ = false;
    // Runs once even for an empty text, which thus has the height of one line.
    do {
        const Line line =
            takeLine(lines_.empty() ? 0 : lines_.back().end, options.wrap && width > 0 ? width : kUnlimited);
        extent_.x = std::max(extent_.x, line.width);
        extent_.y += line.size * kLineHeight * (lines_.empty() ? 1 : options.lineSpacing);
        lines_.push_back(line);
    } while (lines_.back().end < letters_.size());
}

float TextLayout::advance(std::size_t letter, std::size_t lineStart) const {
    const Letter& it = letters_[letter];
    return it.glyph ? (it.glyph->advance + (letter == lineStart ? 0 : it.kerning)) * it.size : 0;
}

TextLayout::Line TextLayout::takeLine(std::size_t first, float width) {
    Line line{first, first, 0, first < letters_.size() ? letters_[first].size : size_};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < letters_.size()) {
        const std::size_t i = line.end;
        const char32_t code = characters_[i].code;
        if (code == '\n')
            return {first, i + 1, line.width, line.size};
        // Remembers the line as it was before this letter, to return to if a later one is too
        // wide.
        if (i > first && mayBreakBetween(characters_[i - 1].code, code))
            atLastBreak = line;
        pen += advance(i, first);
        // Blanks may hang over the edge. The first letter is taken however wide it is, or
        // breakLines would not come to an end.
        if (code != ' ' && pen > width + kTolerance && i > first) {
            splitsWord_ |= !atLastBreak;
            return atLastBreak.value_or(line);
        }
        line = {first, i + 1, code == ' ' ? line.width : pen, std::max(line.size, letters_[i].size)};
    }
    return line;
}

void TextLayout::place(const Options& options, Vec2 box) {
    // The top edge of the text, as y points up. The loop steps down by the same heights that
    // breakLines added up.
    float bottom = extent_.y + (box.y - extent_.y) * options.align.y;
    for (const Line& line : lines_) {
        bottom -= line.size * kLineHeight * (line.first == 0 ? 1 : options.lineSpacing);
        end_ = {(box.x - line.width) * options.align.x, bottom + line.size * (kLineHeight / 2 - kBaselineBelowMiddle)};
        for (std::size_t i = line.first; i < line.end; ++i) {
            Letter& letter = letters_[i];
            end_.x += advance(i, line.first);
            // The pen is set back by the glyph's own advance, so kerning falls before the letter.
            letter.pen = {end_.x - (letter.glyph ? letter.glyph->advance * letter.size : 0), end_.y};
        }
    }
}

} // namespace tess
