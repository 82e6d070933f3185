/*
 * Builds controls from templates, operates them with simulated clicks, text and keys or through
 * their setters, and checks the values and the change events. Positions are screen points with the
 * origin at the bottom left, and a control without a position is centred at 960, 540.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFixture.h"

namespace tess {
namespace {

using testing::ElementsAre;

class Controls : public UIFixture {};

TEST_F(Controls, AGroupKeepsOneToggleOnUnlessCodeSwitchesAllOff) {
    build(R"(<Row name="Tabs"><ToggleGroup/>
               <Toggle name="A" size="100" on="true" check="On"><Rect name="On"/></Toggle><Toggle name="B" size="100"/>
             </Row>)");
    std::string heard;
    // Connected after the build, so the initial state is not heard.
    for (Toggle* toggle : canvas->getAllInChildren<Toggle>())
        toggle->onValueChanged.connect(
            [&heard, toggle](bool on) { heard += toggle->node().name() + (on ? "+" : "-"); });

    click(centerOf("Tabs/A"));
    at<Toggle>("Tabs/A").setIsOn(true);
    // The first toggle was already on: clicking it must not switch it off, and setting it again is
    // no change.
    EXPECT_EQ(heard, "");

    click(centerOf("Tabs/B"));
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(heard, "A-B+");
    EXPECT_FALSE(canvas->child("Tabs/A/On").activeSelf());

    canvas->setActive(false);
    // Code may leave the group with none on, which a click could not. The group also keeps its
    // rule while the canvas is inactive, as the last switch shows.
    at<Toggle>("Tabs/B").setIsOn(false);
    EXPECT_EQ(at<ToggleGroup>("Tabs").activeToggle(), nullptr);
    at<Toggle>("Tabs/B").setIsOn(true);
    at<Toggle>("Tabs/A").setIsOn(true);
    EXPECT_EQ(heard, "A-B+B-B+B-A+");
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRangeAndReportsOnlyChanges) {
    build(R"(<Slider name="Slider" size="400 40" min="10" max="20" wholeNumbers="true" handle="Knob">
               <Image name="Knob" size="40"/>
             </Slider>)");
    auto& slider = at<Slider>("Slider");
    std::vector<float> heard;
    slider.onValueChanged.connect([&heard](float value) { heard.push_back(value); });
    click({965, 540});
    // The click is slightly off the middle, but whole numbers round the value to 15 and the knob
    // settles at the exact centre.
    EXPECT_THAT(centerOf("Slider/Knob"), IsNear(960, 540));
    slider.setValue(15);
    press({960, 540});
    // Far to the right the value stops at 20, and the height of the pointer does not matter.
    release({1900, 100});
    slider.setValue(-5);
    // Setting 15 again and pressing at the middle change nothing and go unheard; -5 is limited to
    // 10.
    EXPECT_THAT(heard, ElementsAre(15, 20, 10));
}

TEST_F(Controls, ADropdownOpensAboveAllElseAndClosesOnAnyClick) {
    build(R"(<Dropdown name="Choice" size="200 50" options="Cod, Eel">
               <Text name="Label"/>
               <Column name="List" active="false" anchor="bottom-stretch" pivot="0.5 1" fit="height" stretch="true">
                 <Toggle name="Item" size="0 50"><Text name="Text"/></Toggle>
               </Column>
             </Dropdown>
             <Image name="Cover" pos="0 -200" size="300"/>)");
    auto& choice = at<Dropdown>("Choice");
    std::vector<int> heard;
    choice.onValueChanged.connect([&heard](int value) { heard.push_back(value); });
    // The control's lower edge is at 540 - 25 = 515 and rows are 50 high, so the second runs from
    // 465 to 415. The cover image reaches from 190 to 490 and would catch this click if the list
    // did not open above it.
    const Vec2 secondRow{960, 440};
    for (const Vec2& answer : {secondRow, secondRow, Vec2(10, 10)}) {
        click(centerOf("Choice"));
        EXPECT_TRUE(choice.isOpen());
        click(answer);
        EXPECT_FALSE(choice.isOpen());
    }
    EXPECT_EQ(at<Text>("Choice/Label").text(), "Eel");
    // Once the list is closed, only the original item is left in it.
    EXPECT_EQ(canvas->child("Choice/List").childCount(), 1);
    choice.setValue(0);
    // Choosing the second option again and clicking elsewhere report nothing.
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(Controls, AFieldTakesOnlyWhatItMayAndOnlyWhileItHasTheKeyboard) {
    build(R"(<InputField name="Field" size="200 50" content="integer" limit="4"><Text name="Text"/></InputField>)");
    // The frame afterwards is needed for the field to take in the text.
    const auto type = [this](const char* text) {
        input().sendText(text);
        frames();
    };
    type("7");
    click(centerOf("Field"));
    // The letter, the fish, the point and the second minus are refused. At the limit of four
    // characters the field holds -123, and backspace leaves -12.
    type("-1x鱼.2-345");
    input().sendKey(Key::Backspace, true);
    frames();
    click({10, 10});
    // The 9 would fit, so only the lost keyboard keeps it out.
    type("9");
    EXPECT_EQ(at<InputField>("Field").text(), "-12");
    EXPECT_EQ(at<Text>("Field/Text").text(), "-12");
}

} // namespace
} // namespace tess
