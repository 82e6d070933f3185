/*
 * Tests how sheets of SVG symbols become separate sprite drawings. Each test passes its symbols to
 * draw(), which adds them as a second sheet after one with shared gradients and a shape, so
 * references across sheets are covered too.
 */
#include "bake/sprites/SpriteSheets.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

std::vector<SpriteDrawing> draw(const std::string& symbols) {
    SpriteSheets sheets;
    sheets.add("parts.svg", R"(<svg>
        <linearGradient id="red" deep="#800"><stop stop-color="#f00"/></linearGradient>
        <linearGradient id="blue" deep="#008"><stop stop-color="#00f"/></linearGradient>
        <g id="ball" with="hue=red size=4"><circle r="{size}" fill="@{hue}" stroke="@{hue}.deep"/></g></svg>)");
    sheets.add("sheet.svg", "<svg folder='UI/' viewBox='0 0 10 20' density='2'>\n" + symbols + "</svg>");
    return sheets.drawings();
}

TEST(SpriteSheets, OneSymbolGivesASpriteForEachRow) {
    // The symbol is 30 wide, and the sheet's view box of 10 by 20 makes it 60 high; a density of 2
    // doubles both. The row's blue replaces the shape's default hue, the size stays at its default
    // of 4, and the unused red gradient must not be carried along.
    const auto drawings = draw(R"(<symbol name="ball_{c}" for="c" in="red, blue" width="30" border="1 2 3 4">
        <use href="#ball" x="5" with="hue={c}"/></symbol>)");
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[1].path, "UI/ball_blue");
    EXPECT_EQ(drawings[1].border, "1 2 3 4");
    EXPECT_THAT(drawings[1].svg, AllOf(HasSubstr(R"(width="60" height="120")"), HasSubstr("translate(5 0)"),
                                       HasSubstr(R"x(r="4" fill="url(#blue)" stroke="#008")x"), HasSubstr("#00f"),
                                       Not(HasSubstr("#f00"))));
}

TEST(SpriteSheets, MistakesNameTheirLine) {
    for (const char* symbols :
         {"<symbol name='a'><use href='#bell'/></symbol>", "<symbol name='a'><use href=''/></symbol>",
          "<symbol id='a'><use href='#a'/></symbol>", "<symbol name='{unset}'/>", "<symbol id='ball'/>",
          "<symbol name='a'/><symbol name='a'/>", "<symbol name='a' for='x y' in='1 2, 3'/>",
          "<symbol name='a'><filter/></symbol>", "<symbol name='a'><rect fill='@red.pale'/></symbol>",
          "<symbol name='a' viewBox='0 0'/>", "<symbol>"})
        EXPECT_THAT([&] { draw(symbols); }, ThrowsMessage<std::runtime_error>(StartsWith("sheet.svg:2:"))) << symbols;
}

} // namespace
} // namespace tess
