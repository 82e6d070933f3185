/*
 * Sends pointer events to built screens and checks which node is hit, which buttons click and how
 * far a list scrolls. The markup comes first, then listeners are attached to the buttons it made,
 * and each click appends a button's name to one shared string, so a test can compare both the
 * number and the order of clicks. Screen points are usually given relative to the middle, where
 * most widgets are centred.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFixture.h"

namespace tess {
namespace {

const Vec2 kMiddle{960, 540};

// Rejects the middle itself as well, since the comparison is strict.
struct LeftHalfOnly : Component, RaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x < kMiddle.x; }
};

class Pointers : public UIFixture {
protected:
    using UIFixture::UIFixture;

    static std::string hitAt(Vec2 point) {
        const Node* hit = uiSystem().raycast(point);
        return hit ? hit->name() : "";
    }

    // Reaches only the buttons that exist now, so it has to follow build().
    void listenToButtons() {
        for (Button* button : canvas->getAllInChildren<Button>())
            button->onClick.connect([this, button] { clicks += button->node().name(); });
    }

    /// Shows 300 of 600 units: A, B and C, top down, around the middle of the screen.
    void buildList() {
        // The content is 3 * 100 + 300 = 600 units high. B lies around the middle of the screen,
        // from 490 to 590, and D starts just below the visible part.
        build(R"(<ScrollView name="List" size="400 300"><Rect name="Viewport" anchor="stretch">
                   <Column name="Content" anchor="top-stretch" fit="height" stretch="true">
                     <Button name="A" size="0 100"/><Button name="B" size="0 100"/><Button name="C" size="0 100"/>
                     <Button name="D" size="0 300"/>
                   </Column>
                 </Rect></ScrollView>)");
        listenToButtons();
    }

    // Zero at the top of the list and 300 at its end, the 600 units of content less the 300 that
    // show.
    float scrolled() const { return at<ScrollView>("List").content().anchoredPosition().y; }

    std::string clicks;
};

TEST_F(Pointers, ALiftedCanvasIsAboveTheMaskButTakesPressesOnlyWithItsOwnRaycaster) {
    build(R"(<Image name="Panel" size="600"><Button name="Target" size="100"/><Image name="Later" size="50"/></Image>
             <Image name="Mask" anchor="stretch" active="false"/>)");
    EXPECT_EQ(hitAt(kMiddle), "Later");
    canvas->child("Mask").setActive(true);
    EXPECT_EQ(hitAt(kMiddle), "Mask");

    Node& target = canvas->child("Panel/Target");
    auto& lifted = target.add<Canvas>();
    lifted.setOverrideSorting(true);
    lifted.setSortingOrder(11);
    // The last shown widget is the topmost one. Target is drawn above Mask here, yet cannot be hit
    // before it has a raycaster of its own.
    EXPECT_EQ(uiSystem().shownWidgets().back().node, &target);
    EXPECT_EQ(hitAt(kMiddle), "Mask");

    target.add<GraphicRaycaster>();
    EXPECT_EQ(hitAt(kMiddle), "Target");
    lifted.setSortingOrder(-1);
    EXPECT_EQ(uiSystem().raycastAll(kMiddle).back(), &target);

    // Lifts it above Mask again first, so that it is the removal of the canvas that puts it back
    // underneath.
    lifted.setSortingOrder(11);
    lifted.removeFromNode();
    frames();
    EXPECT_EQ(hitAt(kMiddle), "Mask");
}

TEST_F(Pointers, PressesPassThroughTextsFiltersAndGroupsThatDoNotBlock) {
    build(R"(<Image name="Below" size="200"/><Image name="Above" size="200"/><Text name="Text" size="200" text="x"/>)");
    canvas->child("Above").add<LeftHalfOnly>();
    // The text lies over both images and catches neither press. Right of the middle the filter
    // refuses, and the press falls through to the image below.
    EXPECT_EQ(hitAt(kMiddle - Vec2(10)), "Above");
    EXPECT_EQ(hitAt(kMiddle + Vec2(10)), "Below");
    canvas->add<CanvasGroup>().setBlocksRaycasts(false);
    EXPECT_EQ(hitAt(kMiddle), "");
}

TEST_F(Pointers, AClickGoesToTheNearestButtonIfItEndsThereAndThatIsInteractable) {
    build(
        R"(<Button name="O" size="600"><Button name="I" size="200"><Image name="Icon" size="50"/></Button></Button>)");
    listenToButtons();
    click(kMiddle);
    click(kMiddle + Vec2(200));
    EXPECT_EQ(clicks, "IO");

    press(kMiddle);
    release(kMiddle + Vec2(200));
    at<Button>("O/I").setInteractable(false);
    click(kMiddle);
    canvas->add<CanvasGroup>().setInteractable(false);
    click(kMiddle + Vec2(200));
    EXPECT_EQ(clicks, "IO");
}

TEST_F(Pointers, AButtonMayDestroyItsWholeScreen) {
    build(R"(<Button name="Close" size="200"/>)");
    at<Button>("Close").onClick.connect([this] { canvas->destroyNow(); });
    click(kMiddle);
    // The second click meets no canvas. Were the listener called again, it would use an empty
    // handle.
    click(kMiddle);
    EXPECT_FALSE(canvas);
}

TEST_F(Pointers, ADragThatScrollsCancelsTheClickButATrembleDoesNot) {
    buildList();
    drag(kMiddle, {0, 8});
    release(kMiddle + Vec2(0, 8));
    EXPECT_EQ(clicks, "B");
    EXPECT_EQ(scrolled(), 0);

    drag(kMiddle, {0, 120});
    EXPECT_NEAR(scrolled(), 120, 0.1);
    // B has moved along by 120 and is still under the pointer, so only the scrolling can cancel
    // this click.
    release(kMiddle + Vec2(0, 120));
    EXPECT_EQ(clicks, "B");
}

TEST_F(Pointers, AListGlidesOnSpringsBackAndStopsAtItsEndsUnderTheWheel) {
    buildList();
    drag(kMiddle, {0, -200});
    // Pulled beyond its top, the list follows by less than the 200 units of the pointer.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    release(kMiddle + Vec2(0, -200));
    wait(2);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    drag(kMiddle, {0, 60});
    release(kMiddle + Vec2(0, 60));
    wait(3);
    // More than the 60 units of the drag, as the list keeps gliding after the release.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(100), testing::Lt(300)));

    input().sendWheel(-10);
    wait(1);
    EXPECT_NEAR(scrolled(), 300, 0.01);
}

TEST_F(Pointers, WhatIsClippedAwayIsNeitherShownNorHit) {
    buildList();
    const Node& last = canvas->child("List/Viewport/Content/D");
    EXPECT_EQ(hitAt(centerOf("List/Viewport/Content/D")), "");
    EXPECT_FALSE(uiSystem().viewOf(last));

    // One is the top and zero the end, so 0.9 scrolls by 0.1 * 300 = 30 units and uncovers as much
    // of D.
    at<ScrollView>("List").setVerticalNormalizedPosition(0.9F);
    // The fallback makes a missing view fail the checks below instead of reading an empty
    // optional.
    const WidgetView view = uiSystem().viewOf(last).value_or(WidgetView());
    EXPECT_THAT(view.visible.size(), IsNear(400, 30));
    EXPECT_TRUE(view.pressable);
}

class Fingers : public Pointers {
protected:
    Fingers() : Pointers(Profile::Phone) {}
};

TEST_F(Fingers, EachClicksForItselfAndACancelledOneDoesNot) {
    buildList();
    const Vec2 above = kMiddle + Vec2(0, 100);
    press(above, 0);
    press(kMiddle, 1);
    // The second finger lifts first, hence B before A.
    release(kMiddle, 1);
    release(above, 0);
    EXPECT_EQ(clicks, "BA");

    press(kMiddle);
    input().sendCancel();
    frames(2);
    EXPECT_EQ(clicks, "BA");
}

} // namespace
} // namespace tess
