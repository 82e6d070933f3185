/*
 * Tests the recipe language from its text to the finished pieces. Most tests hand a short recipe
 * to make(), which parses it under the name reef.recipe and builds it, and then measure the
 * sculptures, cells or spots that come out. Formulas are tested alone, without a piece around
 * them. Mistakes must surface as a BakeError that carries that file name and a line.
 */
#include "bake/models/Workshop.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::vector<Piece> make(const std::string& text) {
    const std::array recipes{parseRecipe(text, "reef.recipe")};
    return makePieces(recipes);
}

Sculpture model(const std::string& body) {
    return make("model \"M\" afloat {\n" + body + "\n}").front().near;
}

/// Positive only for a closed surface that faces outward. It is measured from afar, so that a hole spoils it.
float volumeOf(const Sculpture& sculpture) {
    // Each triangle spans a tetrahedron with the origin, and a sixth of the triple product is its
    // signed volume. On a closed surface the parts outside cancel out, wherever the origin lies.
    const auto corner = [&](std::size_t i) { return sculpture.vertices[sculpture.indices[i]].position + 3.f; };
    float volume = 0;
    for (std::size_t i = 0; i < sculpture.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Recipes, FormulasFollowTheUsualPrecedenceAndWorkNumberByNumber) {
    // The power binds tighter than the sign, so -2^2 is -4, while the sign binds tighter than the
    // remainder, so -1%3 is 2. A single number spreads over a list: (1,2,3)*2 is 2,4,6. A tint at
    // .75 of three colours lies halfway between the last two.
    const std::vector<std::pair<std::string, std::vector<float>>> cases{
        {"1+2*3^2", {19}},
        {"-2^2,8-3-2,-1%3", {-4, 3, 2}},
        {"(1,2,3)*2+(1,0,0)", {3, 4, 6}},
        {"pick(1>2, 1,2, 3,4)", {3, 4}},
        {"tint(#FF0000,#0000FF,#00FF00,.75)", {0, .5f, .5f}},
        {"curve(1,5,6,7),curve(.25,0,4,0)", {7, 2}},
        {"spline(.5,0,1,2,3),spline(1,5,6),count(4,4,4)", {1.5f, 6, 3}},
        {"path(.5, 0,0, 2,7, 4,0)", {2, 7}},
    };
    for (const auto& [text, expected] : cases) {
        Variables variables;
        const Numbers value = Formula::parse(text).evaluate(variables);
        ASSERT_EQ(value.size(), std::ssize(expected)) << text;
        for (int i = 0; i < value.size(); ++i)
            EXPECT_FLOAT_EQ(value[i], expected[i]) << text;
    }
}

TEST(Recipes, SolidShapesAreClosedAndFaceOutwardEvenWhenMirrored) {
    // The round volumes come from the usual formulas: the lathe turns a cone of radius 1 and
    // height 3, which holds 3.14. The mirrored box counts twice, but its copy would count as -1 if
    // its triangles were not turned round. The slab's outline has an area of 3 and is given in
    // both directions.
    const std::vector<std::pair<std::string, float>> cases{
        {"ball 1", 4.19f},
        {"box 1,2,3", 6},
        {"box 1,1,1 at=2,0,0 mirror", 2},
        {"lathe 0,0 1,0 0,3", 3.14f},
        {"tube 0,0,0,1 0,0,2,1", 6.28f},
        {"slab 2 0,0 2,0 2,1 1,1 1,2 0,2", 6},
        {"slab 2 0,2 1,2 1,1 2,1 2,0 0,0", 6},
    };
    for (const auto& [body, volume] : cases)
        EXPECT_NEAR(volumeOf(model(body)), volume, volume * .05f) << body;
}

TEST(Recipes, ArgumentsAreWorkedOutByTheCallerAndBracketsWhereTheyAreUsed) {
    // The boxes of a stack have sides 1, .5 and .25, which makes it 1.75 high; a depth of 0 ends
    // the nesting. The bracketed rise is worked out anew for each repeat, so the last one, with i
    // at 2, stands at z 4 and reaches half a box further.
    const auto pieces = make(R"(
        let rise=[i*2]
        def stack side depth=1 {
            box side
            stack side/2 depth-1 at=0,side,0 if=depth
        }
        model "M" { stack 1 depth=2 repeat=3 at=0,0,rise })");
    const glm::vec3 high = pieces.front().near.bounds().high;
    EXPECT_FLOAT_EQ(high.y, 1.75f);
    EXPECT_FLOAT_EQ(high.z, 4.5f);
}

TEST(Recipes, TheFarLevelMeetsItsBudgetAndKeepsWhatChanceChose) {
    // The small balls are left out of the far level. The large ones must still get the same random
    // heights there, or the tops would differ.
    const Piece piece = make(R"(model "M" budget=3000,150 {
        ball .1 repeat=5 at=rand(0,1),0,0 near
        ball .5 repeat=3 at=0,rand(0,20),0 })")
                            .front();
    EXPECT_LE(piece.far.triangles(), 150);
    EXPECT_GT(piece.near.triangles(), 1000);
    EXPECT_NEAR(piece.far.bounds().high.y, piece.near.bounds().high.y, .01f);
}

TEST(Recipes, AShadedPatternKeepsItsBorderWhenTheIconIsRefined) {
    const Piece piece = make(R"(model "M" afloat refine=3 { sheet 2,1 u,v,0 pattern=col,v,0 shaded })").front();
    // Each edge is cut in three, which turns a triangle into nine.
    EXPECT_EQ(piece.refined.triangles(), 9 * piece.near.triangles());
    for (const Sculpture::Vertex& vertex : piece.refined.vertices) {
        EXPECT_NEAR(vertex.colour.g, vertex.position.y, .01f);
        // Vertices on the border between the two columns may have either colour, so they are
        // passed over.
        if (std::abs(vertex.position.x - .5f) > .01f) {
            EXPECT_NEAR(vertex.colour.r, vertex.position.x > .5f ? 1 : 0, .01f) << vertex.position.x;
        }
    }
}

TEST(Recipes, CellsLieOnLevelGroundOnlyAndNoTwoOrnamentsShareOne) {
    // The second box covers the ground from x 1 to 2, which leaves -2 to 1 level. Ornament 2 takes
    // seven cells about the middle, so ornament 3, wanted at -.4, has to move out to the cell -2,
    // 1.
    const auto pieces = make(R"(
        land 1 { box 4,1,4 at=0,-1,0; box 1,1,4 at=1.5,0,0 }
        ornament 2 foot=.45 { box 1 }
        ornament 3 foot=.1 { box 1 }
        island 4 land=1 { place 2 0,0; place 3 -.4,0 })");
    for (const GridCell cell : pieces[0].cells)
        EXPECT_TRUE(cell.centre().x > -2 && cell.centre().x < 1) << cell.centre().x;
    EXPECT_EQ(pieces[1].footprint.size(), 7U);
    EXPECT_EQ(pieces[3].spots[0].cell, GridCell{});
    EXPECT_EQ(pieces[3].spots[1].cell, (GridCell{-2, 1}));
}

TEST(Recipes, AMistakeIsReportedWithItsFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"model \"M\" {\n bal 1 }", "neither a shape nor defined"},
        {"model \"M\" {\n ball 1 colour=2 }", "no attribute 'colour'"},
        {"model \"M\" {\n ball 1+ }", "a value is missing"},
        {"model \"M\" {\n ball 1/0 }", "is no number"},
        {"model \"M\" {\n tube 0,0,0 0,1,0 }", "takes 4 numbers"},
        {"model \"M\" { ball \\\n 1; ball 1 paint=#12 }", "six hexadecimal digits"},
        {"def bud {\n ball girth }\nmodel \"M\" { bud }", "'girth' has no value"},
        {"def bud {\n bud }\nmodel \"M\" { bud }", "nests without end"},
        {"let k=[k]\nmodel \"M\" { ball k }", "defined by itself"},
        {"// open\nmodel \"M\" { ball 1\n\n", "never closed"},
        {"\nland 1 { ball 5 }", "the land reaches"},
        {"land 1 { box 1 at=0,-1,0 }; ornament 2 foot=2 { box 1 }\nisland 3 land=1 { place 2 0,0 }", "no room"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { make(mistake.first); },
                    ThrowsMessage<BakeError>(AllOf(StartsWith("reef.recipe:2: "), HasSubstr(mistake.second))));
}

} // namespace
} // namespace tess
