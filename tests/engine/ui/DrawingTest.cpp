/*
 * Renders small screens offscreen and checks single pixels, covering sprites in the interface, a
 * full atlas page, a sprite in the scene and broken sprite files. A test puts its pictures into
 * the assets from memory, then builds widgets or nodes that name them, and captures a frame last.
 * Problems logged on the way count as failures in the fixture unless the test clears them.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/WorldGraphic.h"
#include "platform/Window.h"

namespace tess {
namespace {

const Pixel kRed{255, 0, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kEmpty{0, 0, 0, 255};

// As the first base of UIDrawing it is constructed before UIFixture and destroyed after it, so the
// window outlasts the whole test world.
struct WithContext {
    Window window{{.size = {64, 64}, .offscreen = true}};
};

/// Pictures have a pixel for ten canvas units.
class UIDrawing : private WithContext, public UIFixture {
protected:
    static Bitmap picture() { return renderSystem().capture({192, 108}); }

    static void provide(const std::string& name, const Bitmap& bitmap) {
        assets().provide("Images/" + name + ".png", bitmap.encodePng());
    }
};

TEST_F(UIDrawing, SpritesAreUprightClippedAndFilledAndShareOneCallWithTexts) {
    Bitmap flag({64, 64}, kBlue);
    flag.paste(Bitmap({64, 32}, kRed), {0, 0});
    provide("Flag", flag);
    build(
        R"(<RectMask name="Mask" anchor="top-left" size="200 400"><Image name="Flag" anchor="top-left" size="400" sprite="Flag"/></RectMask>
             <Text name="Text" text="鱼 fish" outline="#17407A"/>
             <Image name="Pie" anchor="top-right" size="400" color="#FF0000" fill="radial" fillAmount="0.25"/>)");
    // The flag is 40 pixels wide but its mask shows 20, so column 25 stays empty. The pie is
    // centred at (172, 20), and its quarter covers only what lies above and to the right of that
    // point.
    const Bitmap shot = picture();
    EXPECT_EQ(shot.at(10, 5), kRed);
    EXPECT_EQ(shot.at(10, 35), kBlue);
    EXPECT_EQ(shot.at(25, 5), kEmpty);
    EXPECT_EQ(shot.at(182, 10), kRed);
    EXPECT_EQ(shot.at(162, 10), kEmpty);
    EXPECT_EQ(shot.at(182, 30), kEmpty);
    EXPECT_EQ(renderSystem().stats().drawCalls, 1);
}

TEST_F(UIDrawing, WhatWasPackedEarlierSurvivesANewPage) {
    provide("Red", Bitmap(glm::ivec2(Atlas::kMaxPictureSize), kRed));
    build(
        R"(<Image name="First" anchor="left" size="400 12000" sprite="Red"/>
           <Image name="Second" anchor="right" size="400 12000"/>)");
    picture();
    // At most kAcross * kAcross pictures of the largest size fit on a page. Red already takes one
    // place, so the last blue one needs a new page.
    constexpr int kAcross = Atlas::kPageSize / Atlas::kMaxPictureSize;
    for (int i = 0; i < kAcross * kAcross; ++i) {
        const std::string name = "Blue" + std::to_string(i);
        provide(name, Bitmap(glm::ivec2(Atlas::kMaxPictureSize), kBlue));
        at<Image>("Second").setSprite(name);
        picture();
    }
    const Bitmap shot = picture();
    EXPECT_EQ(shot.at(20, 54), kRed);
    EXPECT_EQ(shot.at(172, 54), kBlue);
}

TEST_F(UIDrawing, ASpriteInTheSceneIsNotMirroredFromBehind) {
    Bitmap flag({200, 100}, kBlue);
    flag.paste(Bitmap({100, 100}, kRed), {0, 0});
    provide("Flag", flag);
    Node::create("Camera").add<Camera>();
    Node& sign = Node::create("Sign");
    sign.add<SpriteRenderer>().setSprite(Sprite::load("Flag"));
    sign.setPosition({0, 0, 2});
    sign.lookAt({});
    const Bitmap shot = picture();
    // Red is the left half of the flag and has to stay left of column 96, the middle of the
    // picture.
    EXPECT_EQ(shot.at(76, 54), kRed);
    EXPECT_EQ(shot.at(116, 54), kBlue);
}

TEST_F(UIDrawing, ABrokenSpriteIsOneProblemThatNamesItsFile) {
    const std::string png = Bitmap({64, 64}, kRed).encodePng();
    assets().provide("Images/Junk.png", "not a picture at all, but long enough");
    // The signature and header chunk of a PNG take 33 bytes, so this one ends inside the chunk
    // after them.
    assets().provide("Images/Cut.png", png.substr(0, 40));
    assets().provide("Images/Odd.png", png);
    assets().provide("Images/Odd.sprite", "border 1 2 3 4 # fine\ndensity 0\n");
    build(R"(<Image name="A" sprite="Junk"/><Image name="B" sprite="Odd"/><Image name="C" sprite="Cut"/>)");
    picture();
    using testing::HasSubstr;
    // The problems follow the order of the widgets A, B and C, not the order in which the files
    // were provided.
    EXPECT_THAT(log::problems(),
                testing::ElementsAre(HasSubstr("Junk.png"), HasSubstr("Odd.sprite:2"), HasSubstr("Cut.png")));
    log::clearProblems();
}

} // namespace
} // namespace tess
