/*
 * Checks where rectangles end up on the screen, first from anchors alone and then inside columns,
 * rows, grids and boxes that fit their text. Each test builds markup, changes sizes, parents or
 * the screen, and compares screen rectangles. Plain anchored rectangles answer at once, while the
 * tests run frames or flush the layout before they look at children that a container has to place
 * again.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFixture.h"

namespace tess {
namespace {

class Rectangles : public UIFixture {
protected:
    // Expects pixels counted from the bottom-left corner of the screen, with min as the lower left
    // corner of the rectangle.
    void expectRect(std::string_view path, Vec2 min, Vec2 size) const {
        SCOPED_TRACE(path);
        EXPECT_THAT(at(path).screenRect().min, IsNear(min.x, min.y));
        EXPECT_THAT(at(path).screenRect().size(), IsNear(size.x, size.y));
    }
};

TEST_F(Rectangles, AnchorsFollowTheScreenWhateverTheOrderOfTheAttributes) {
    build(R"(<Rect name="Corner" size="96 50" pos="-20 -20" anchor="top-right"/>
             <Rect name="Hung" pivot="0.5 0.5" anchor="bottom-left" size="100"/>
             <Node name="Bare"><Rect name="Bar" inset="10 0 30 0" size="500 80" anchor="bottom-stretch"/></Node>)");
    // From the top right corner, 1920 - 96 - 20 = 1804 and 1080 - 50 - 20 = 1010. Bar hangs under
    // a node without a rectangle and still spans the canvas: 1920 - 10 - 30 = 1880, whatever width
    // its size gives.
    expectRect("Corner", {1804, 1010}, {96, 50});
    expectRect("Hung", {-50, -50}, {100, 100});
    expectRect("Bare/Bar", {10, 0}, {1880, 80});

    platform().setScreenSize({1260, 540});
    frames();
    // The smaller of 1260 / 1920 and 540 / 1080 sets the scale, here 0.5. The canvas thus never
    // gets less than 1920 by 1080 units in these cases and grows along the other axis.
    EXPECT_THAT(CanvasSpace::size(), IsNear(2520, 1080));
    expectRect("Corner", {1202, 505}, {48, 25});
    expectRect("Bare/Bar", {5, 0}, {1240, 40});

    platform().setScreenSize({960, 720});
    EXPECT_THAT(CanvasSpace::size(), IsNear(1920, 1440));
}

TEST_F(Rectangles, MovingTheNodeMovesTheAnchoredPositionAndSurvivesCloningAndReparenting) {
    build(R"(<Rect name="A" anchor="left" size="400"><Rect name="Coin" anchor="top-left" size="10"/></Rect>
             <Rect name="B" anchor="right" size="200"/>)");
    auto& coin = at("A/Coin");
    coin.node().setPosition(CanvasSpace::screenToWorld({100, 700}));
    // A reaches from 340 to 740 in height, so a coin at 700 is 40 below its top edge.
    EXPECT_THAT(coin.anchoredPosition(), IsNear(100, -40));

    at("A").setSizeDelta({400, 600});
    expectRect("A/Coin", {100, 790}, {10, 10});

    // A clone keeps its anchored position and so appears at another place on the screen, whereas
    // setParent below keeps the place on the screen.
    instantiate(coin.node(), &canvas->child("B")).setName("Copy");
    EXPECT_THAT(at("B/Copy").anchoredPosition(), IsNear(100, -40));

    coin.node().setParent(&canvas->child("B"));
    expectRect("B/Coin", {100, 790}, {10, 10});
}

TEST_F(Rectangles, AColumnFollowsItsChildrenAsTheyGrowHideAndChangePlaces) {
    build(R"(<Column name="List" anchor="top-left" size="300 0" fit="height" stretch="true" spacing="10" padding="5">
               <Rect name="A" size="0 100"/><Rect name="B" size="0 50"/><Rect name="C" size="0 20"/>
             </Column>)");
    // Padding, children and gaps add up to 5 + 100 + 10 + 50 + 10 + 20 + 5 = 200, and the list
    // grows downward from 1080 to 880.
    expectRect("List", {0, 880}, {300, 200});
    expectRect("List/C", {5, 885}, {290, 20});

    at("List/A").setSizeDelta({0, 200});
    frames();
    expectRect("List/C", {5, 785}, {290, 20});

    canvas->child("List/B").setActive(false);
    canvas->child("List/C").setAsFirstSibling();
    // Places the children without running a frame. The hidden B takes neither room nor a gap: 5 +
    // 20 + 10 + 200 + 5 = 240.
    Layout::flush();
    expectRect("List", {0, 840}, {300, 240});
    expectRect("List/A", {5, 845}, {290, 200});
}

TEST_F(Rectangles, RowsShareSpareRoomAndGridsWrap) {
    build(R"(<Row name="Row" anchor="bottom-left" size="500 100" align="left" spacing="10">
               <Rect name="Fixed" size="80 40"/>
               <LayoutElement name="One" flex="1" size="0 100"/>
               <LayoutElement name="Out" ignore="true" size="7"/>
               <LayoutElement name="Three" flex="3" size="0 100"/>
             </Row>
             <Grid name="Grid" anchor="top-left" size="210 0" fit="height" cell="100 50" spacing="10">
               <Rect name="A"/><Rect name="B"/><Rect name="C"/>
             </Grid>)");
    // Out takes no part, so 500 - 80 - 2 * 10 = 400 units are spare. One gets 100 of them and
    // Three gets 300, starting at 80 + 10 + 100 + 10 = 200.
    expectRect("Row/Fixed", {0, 30}, {80, 40});
    expectRect("Row/Three", {200, 0}, {300, 100});
    expectRect("Grid/B", {110, 1030}, {100, 50});
    expectRect("Grid/C", {0, 970}, {100, 50});
    expectRect("Grid", {0, 970}, {210, 110});

    at("Row").setSizeDelta({300, 100});
    frames();
    expectRect("Row/Three", {150, 0}, {150, 100});
}

TEST_F(Rectangles, ABoxGrowsWithItsTextUpToItsLimitAndThenDownward) {
    build(R"(<Column name="Toast" fit="both" padding="10"><Text name="Text" fontSize="30" maxWidth="300"/></Column>)");
    auto& text = at<Text>("Toast/Text");
    text.setText("Hello");
    frames();
    // One line takes 36 units at this font size, and the padding adds 20. Two lines give 92 below.
    EXPECT_THAT(at("Toast").size(), IsNear(text.preferredSize(0) + 20, 56));

    text.setText("Hello there, little golden fish");
    frames();
    EXPECT_THAT(at("Toast").size(), IsNear(320, 92));
    EXPECT_EQ(text.arranged().size(), 30);
}

} // namespace
} // namespace tess
