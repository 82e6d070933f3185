/*
 * Runs a Journey's text commands against two small XML scenes and checks both what they do and how
 * they refuse. The fixture starts a journey, swaps its scene for the shop and runs a frame. After
 * that, play carries out commands that have to work, and refusal gives the reason of one that must
 * not, empty if it went through. The tests and the commands share the world and the logged
 * problems, so a node shown or a problem logged directly changes what the next command answers.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "journeys/Journey.h"
#include "platform/Log.h"

namespace tess {
namespace {

using testing::HasSubstr;

// The first Row is inactive, so that indexes in paths count differently from child positions: Row
// is Kelp, Row[1] is Sea fan, and there is no Row[2]. Away lies far outside the canvas. Cover
// comes after Shop, so it is in front once shown.
constexpr const char* kScene = R"(
<Scene>
  <Canvas name="UICanvas">
    <Rect name="UILT_Panel" anchor="stretch">
      <Rect name="Shop" anchor="stretch">
        <Column name="Long List" anchor="top-left" size="400 600">
          <Button name="Row" size="400 100" active="false"/>
          <Button name="Row" size="400 100"><Text name="Text" anchor="stretch" text="Kelp"/></Button>
          <Button name="Row" size="400 100"><Text name="Text" anchor="stretch" text="Sea fan"/></Button>
        </Column>
        <Button name="Away" pos="5000 0" size="100 100"/>
        <Text name="Cramped" size="20 20" text="Far too much to fit" active="false"/>
      </Rect>
      <Image name="Cover" anchor="stretch" active="false"/>
    </Rect>
  </Canvas>
</Scene>)";

// Two views, one in front of the other.
constexpr const char* kLayers = R"(
<Scene>
  <Canvas name="UICanvas">
    <Rect name="UILT_Panel" anchor="stretch">
      <TaskPanel name="Behind">
        <Rect anchor="stretch"/>
        <Text name="Label" anchor="top-left" pivot="0 1" pos="100 -100" size="900 60" align="left" wrap="false"
              text="Place this island's land"/>
        <Image name="Sticker" color="#FFFFFF" anchor="top-left" pivot="0 1" pos="300 -90" size="100 80" active="false"/>
        <Rect name="Window" anchor="top-left" pivot="0 1" pos="100 -300" size="200 100" active="false">
          <RectMask/>
          <Text name="Peeking" anchor="top-left" pivot="0 1" size="800 60" align="left" wrap="false" text="Place this island's land"/>
        </Rect>
        <Text name="Edge" anchor="top-right" pivot="0 1" pos="-100 -500" size="600 60" align="left" wrap="false"
              text="At the edge of the sea" active="false"/>
      </TaskPanel>
      <MS_FingerPopout name="Front">
        <Rect anchor="stretch"/>
        <Image name="Hand" color="#FFFFFF" anchor="top-left" pivot="0 1" pos="300 -90" size="100 80" active="false"/>
        <Image name="Sheet" color="#FFFFFF" anchor="stretch" active="false"/>
      </MS_FingerPopout>
    </Rect>
  </Canvas>
</Scene>)";

class WidgetCommands : public testing::Test {
protected:
    // Members are built before this body runs, so the journey is already up in the Gallery scene
    // when the shop replaces it. The asset has to be provided before loadScene asks for it by
    // name.
    WidgetCommands() {
        assets().provide("Scenes/Shop.xml", kScene);
        loadScene("Shop");
        journey.runFrames(1);
    }

    // Looks the panel up anew on each call, so it also works after a test has loaded another
    // scene. Paths start below UILT_Panel, as they do in the commands.
    static Node& node(std::string_view path) { return world().find("UILT_Panel")->child(path); }

    Journey journey{"--scene Gallery --size 960x540"};
};

TEST_F(WidgetCommands, ATapPressesTheShownSiblingOfItsIndexUnlessThatIsCovered) {
    int clicks = 0;
    // childAt counts the inactive row too, so child 2 is the one that commands call Row[1]. Of the
    // three taps below, the first presses Kelp and the other two press this button, the last
    // through the Text on it, which makes 2 clicks.
    node("Shop/Long List").childAt(2).require<Button>().onClick.connect([&] { ++clicks; });
    journey.play("tap Shop/Long List/Row \n tap Shop/Long List/Row[1] \n tap Shop/Long List/Row[1]/Text");
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(journey.refusal("tap Shop/Long List/Row[2]"), HasSubstr("ends at Shop/Long List"));
    EXPECT_THAT(journey.refusal("tap Shop/Away"), HasSubstr("off the screen"));

    // Cover stretches over the whole panel, so the tap that worked above must now be refused and
    // leave the count at 2.
    node("Cover").setActive(true);
    EXPECT_THAT(journey.refusal("tap Shop/Long List/Row[1]"), HasSubstr("would land on Cover"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetCommands, UiListsPathsFromTheViewAndRectanglesFromTheTopLeft) {
    // Scene sizes are halved on this screen: a row of 400 by 100 becomes 200 by 50. The inactive
    // row takes no room in the column, so Row[1] is the second one down and starts at 50.
    EXPECT_EQ(journey.play("ui Shop/Long List/Row[1]")["widgets"], nlohmann::json::parse(R"([
        {"path": "Shop/Long List/Row[1]", "rect": [0, 50, 200, 50], "pressable": true, "overflow": false},
        {"path": "Shop/Long List/Row[1]/Text", "rect": [0, 50, 200, 50], "pressable": false, "overflow": false,
         "text": "Sea fan"}])"));
}

TEST_F(WidgetCommands, ATextOverflowsWhereSomethingCutsItsLetters) {
    struct Case {
        const char* shown;
        const char* text;
        bool isCut;
    };
    // Hand covers 300 to 400 of a label that starts at 100, which is a cut. Sheet hides the label
    // whole, which is not. Neither is Sticker, which has Hand's place and size but belongs to the
    // label's own view. Window's mask is 200 wide around a text box of 800, and Edge begins 100
    // before the right side of the screen.
    constexpr Case kCases[]{
        {"", "Behind/Label", false},
        {"Front/Hand", "Behind/Label", true},
        {"Front/Sheet", "Behind/Label", false},
        {"Behind/Sticker", "Behind/Label", false},
        {"Behind/Window", "Behind/Window/Peeking", true},
        {"Behind/Edge", "Behind/Edge", true},
    };
    assets().provide("Scenes/Layers.xml", kLayers);
    loadScene("Layers");
    for (const Case& cut : kCases) {
        SCOPED_TRACE(fmt::format("{} over {}", cut.shown, cut.text));
        Node* shown = *cut.shown ? &node(cut.shown) : nullptr;
        if (shown)
            shown->setActive(true);
        // A frame passes between showing the node and asking about the text. The node is hidden
        // again afterwards, so that it cannot affect the next case.
        journey.runFrames(1);
        EXPECT_EQ(journey.play(fmt::format("ui {}", cut.text))["widgets"][0]["overflow"], cut.isCut);
        // tidy has to agree with ui: it refuses exactly when this text is cut.
        EXPECT_EQ(journey.refusal("tidy").empty(), !cut.isCut);
        if (shown)
            shown->setActive(false);
    }
}

TEST_F(WidgetCommands, ChecksHoldOrRefuse) {
    // Away is active, yet it counts as hidden because it is off the screen.
    journey.play("text Shop/Long List/Row[1] == Sea fan \n shown Shop \n hidden Shop/Away \n hidden Cover \n tidy");
    // None of these holds: the first shown row says Kelp, Cover is inactive and Shop is on the
    // screen. The until command has to give up by itself, since nothing here will show Cover.
    for (const char* command : {"text Shop/Long List/Row == Sea fan", "shown Cover", "hidden Shop", "until Cover"})
        EXPECT_NE(journey.refusal(command), "") << command;

    node("Shop/Cramped").setActive(true);
    log::problem("no such sprite");
    // One refusal has to name both the text that is too long for its 20 by 20 box and the logged
    // problem.
    EXPECT_THAT(journey.refusal("tidy"), testing::AllOf(HasSubstr("Shop/Cramped"), HasSubstr("no such sprite")));
    log::clearProblems();

    node("Shop").destroy(2);
    journey.play("until-gone Shop");
}

} // namespace
} // namespace tess
