/*
 * Checks line breaks, markup tags, shrinking and missing glyphs on the arranged letters of a text,
 * without drawing anything. Most tests go through one helper that gives a shared widget a new
 * string and width and returns its layout, so each call replaces the text of the call before.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UIFixture.h"
#include "engine/ui/text/Utf8.h"

namespace tess {
namespace {

class Texts : public UIFixture {
protected:
    Texts() {
        // With minSize equal to fontSize the first text cannot shrink, so the widths in the
        // wrapping test decide about breaks alone.
        build(R"(<Text name="Text" fontSize="20" minSize="20"/><Text name="Shrinking" fontSize="40" size="200 50"/>)");
    }

    const TextLayout& layOut(std::string_view string, float width = 0) {
        auto& text = at<Text>("Text");
        text.setText(string);
        text.rectTransform().setSizeDelta({width, 0});
        return text.arranged();
    }

    /// The text with a bar wherever a new line starts.
    std::string wrapped(std::string_view string, float width) {
        // Walks the letters and the string side by side, one character per letter, which works
        // only for text without tags. Spaces and line feeds are letters too.
        std::string lines;
        std::optional<float> baseline;
        for (const TextLayout::Letter& letter : layOut(string, width).letters()) {
            // The exchange yields the previous baseline. The first letter has none and is compared
            // with itself, so no bar comes before it.
            if (std::exchange(baseline, letter.pen.y).value_or(letter.pen.y) != letter.pen.y)
                lines += '|';
            lines += utf8::prefix(string, 1);
            utf8::take(string);
        }
        return lines;
    }
};

TEST_F(Texts, LinesBreakWhereAReaderExpects) {
    EXPECT_EQ(wrapped("one two three four", 105), "one two |three four");
    EXPECT_EQ(wrapped("a\n\nb", 500), "a\n|\n|b");
    EXPECT_EQ(wrapped("mmmmmmm", 65), "mmm|mmm|m");
    // Four of these characters fit into 85 units. In the next cases a comma may not begin a line,
    // an opening bracket may not end one, and a number is not split.
    EXPECT_EQ(wrapped("一二三四五六", 85), "一二三四|五六");
    EXPECT_EQ(wrapped("一二三四，五", 85), "一二三|四，五");
    EXPECT_EQ(wrapped("一二三（四）", 85), "一二三|（四）");
    EXPECT_EQ(wrapped("一二三1000四", 85), "一二三|1000四");
}

TEST_F(Texts, TagsNestAndAnythingElseInBracketsIsText) {
    // The last closing tag has no partner. It adds no letter and changes nothing.
    const TextLayout& layout = layOut("a<color=#FF0000>b<size=40><color=#00FF00>c</color>d</size></color>e</color>");
    ASSERT_EQ(layout.letters().size(), 5U);
    EXPECT_EQ(layout.colorOf(2), Color::fromRgb(0x00FF00));
    EXPECT_EQ(layout.colorOf(3), Color::fromRgb(0xFF0000));
    EXPECT_EQ(layout.colorOf(4), std::nullopt);
    EXPECT_EQ(layout.letters()[3].size, 40);
    EXPECT_EQ(layout.letters()[4].size, 20);

    // The last string is broken UTF-8, and each of its three bytes counts as a letter.
    for (const std::string_view plain : {"1 < 2 > 0", "<size=x>", "<color=", "<>", "\xE4\x41\xFF"})
        EXPECT_EQ(layOut(plain).letters().size(), plain.size()) << plain;
}

TEST_F(Texts, ATextShrinksBeforeItSplitsAWordAndOverflowsOnlyAtItsSmallest) {
    auto& text = at<Text>("Shrinking");
    text.setText("Shop");
    EXPECT_EQ(text.arranged().size(), 40);

    text.setText("Decorations");
    // Stays above 30, so it shrinks only about as far as one line needs.
    EXPECT_THAT(text.arranged().size(), testing::AllOf(testing::Gt(30), testing::Lt(40)));
    EXPECT_EQ(text.arranged().lineCount(), 1);
    EXPECT_FALSE(text.overflows());

    text.setText("Far too many words for such a small rectangle");
    EXPECT_TRUE(text.overflows());
}

TEST_F(Texts, AMissingGlyphIsAProblem) {
    layOut("\U0001F420");
    EXPECT_THAT(log::problems(), testing::ElementsAre(testing::HasSubstr("U+1F420")));
    log::clearProblems();
}

} // namespace
} // namespace tess
