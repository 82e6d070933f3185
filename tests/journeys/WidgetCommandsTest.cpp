#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "journeys/Journey.h"
#include "platform/Log.h"

namespace tess {
namespace {

using testing::HasSubstr;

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

class WidgetCommands : public testing::Test {
protected:
    WidgetCommands() {
        assets().provide("Scenes/Shop.xml", kScene);
        loadScene("Shop");
        journey.runFrames(1);
    }

    static Node& node(std::string_view path) { return world().find("UILT_Panel")->child(path); }

    Journey journey{"--scene Gallery --size 960x540"};
};

TEST_F(WidgetCommands, ATapPressesTheShownSiblingOfItsIndexUnlessThatIsCovered) {
    int clicks = 0;
    node("Shop/Long List").childAt(2).require<Button>().onClick.connect([&] { ++clicks; });
    journey.play("tap Shop/Long List/Row \n tap Shop/Long List/Row[1] \n tap Shop/Long List/Row[1]/Text");
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(journey.refusal("tap Shop/Long List/Row[2]"), HasSubstr("ends at Shop/Long List"));
    EXPECT_THAT(journey.refusal("tap Shop/Away"), HasSubstr("off the screen"));

    node("Cover").setActive(true);
    EXPECT_THAT(journey.refusal("tap Shop/Long List/Row[1]"), HasSubstr("would land on Cover"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetCommands, UiListsPathsFromTheViewAndRectanglesFromTheTopLeft) {
    EXPECT_EQ(journey.play("ui Shop/Long List/Row[1]")["widgets"], nlohmann::json::parse(R"([
        {"path": "Shop/Long List/Row[1]", "rect": [0, 50, 200, 50], "pressable": true, "overflow": false},
        {"path": "Shop/Long List/Row[1]/Text", "rect": [0, 50, 200, 50], "pressable": false, "overflow": false,
         "text": "Sea fan"}])"));
}

TEST_F(WidgetCommands, ChecksHoldOrRefuse) {
    journey.play("text Shop/Long List/Row[1] == Sea fan \n shown Shop \n hidden Shop/Away \n hidden Cover \n tidy");
    for (const char* command : {"text Shop/Long List/Row == Sea fan", "shown Cover", "hidden Shop", "until Cover"})
        EXPECT_NE(journey.refusal(command), "") << command;

    node("Shop/Cramped").setActive(true);
    log::problem("no such sprite");
    EXPECT_THAT(journey.refusal("tidy"), testing::AllOf(HasSubstr("Shop/Cramped"), HasSubstr("no such sprite")));
    log::clearProblems();

    node("Shop").destroy(2);
    journey.play("until-gone Shop");
}

} // namespace
} // namespace tess
