/*
 * Instantiates small templates given as text and checks the nodes and components that result. A
 * test component with a number, a text and a node reference shows how attributes, styles, macros,
 * includes and cloning reach a component's fields, and how mistakes in a template are reported.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Attributes.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

struct Lamp : Component {
    float brightness = 1;
    std::string label;
    Handle<Node> bulb;

    // Connects attribute names with fields, so that templates can set them. The reference is
    // written as a path that starts at the lamp's own node.
    static void describe(Attributes& attributes) {
        attributes.add("brightness", &Lamp::brightness);
        attributes.add("label", &Lamp::label);
        attributes.add("bulb", &Lamp::bulb);
    }
};
TESS_COMPONENT(Lamp);

class Templates : public testing::Test, public TestWorld {};

TEST_F(Templates, ACloneRemapsReferencesInsideItAndKeepsThoseOutside) {
    assets().provide(
        "T.xml", R"(<Node name="list"><Lamp name="row" bulb="bulb"><Lamp name="bulb" bulb="../.."/></Lamp></Node>)");
    Node& list = *instantiate("T");
    // Changed after loading, so the clone must copy the object as it is now and not the template
    // it came from.
    list.child<Lamp>("row").brightness = 7;

    const Node& copy = instantiate(list.child("row"), &list);
    EXPECT_EQ(copy.require<Lamp>().brightness, 7);
    // The row points at its own bulb, so the copy has to point at the copied bulb. The bulb's
    // reference, two levels up, leaves the cloned part and stays with the original list.
    EXPECT_EQ(copy.require<Lamp>().bulb.get(), &copy.child("bulb"));
    EXPECT_EQ(copy.child<Lamp>("bulb").bulb.get(), &list);
}

TEST_F(Templates, StylesMacrosAndIncludesAreLaidOverEachOther) {
    assets().provide("Kit.xml", R"(<Styles>
        <Style name="dim" brightness="0.5" label="dim"/>
        <Define tag="Pair" word="none"><Node scale="3"><Lamp name="left" style="dim" label="${word}!"/></Node></Define>
      </Styles>)");
    assets().provide("Part.xml", R"(<Lamp name="part" label="included" brightness="2"/>)");
    assets().provide("T.xml", R"(<Node name="top" layer="5"><Import file="Kit"/>
        <Pair name="pair" word="hi" scale="2"><At path="left" name="renamed"><Node name="extra"/></At></Pair>
        <Include name="inner" template="Part" brightness="4"/>
      </Node>)");
    const Node& top = *instantiate("T");

    // The scale given where the macro is used, 2, wins over the 3 in its definition.
    EXPECT_EQ(top.child("pair").localScale(), Vec3(2));
    // The lamp is found by its new name, the given word replaces the default, and its own label
    // beats the one from the style, which still supplies the brightness.
    EXPECT_EQ(top.child<Lamp>("pair/renamed").label, "hi!");
    EXPECT_EQ(top.child<Lamp>("pair/renamed").brightness, 0.5F);
    // Added through the path into the macro, this node still takes the layer of the top node.
    EXPECT_EQ(top.child("pair/renamed/extra").layer(), 5);
    EXPECT_EQ(top.child<Lamp>("inner").label, "included");
    // The include changes the brightness from 2 to 4 and leaves the part's label alone.
    EXPECT_EQ(top.child<Lamp>("inner").brightness, 4);
}

TEST_F(Templates, AMistakeIsOneProblemWithFileAndLine) {
    // Besides plain errors, the list has a style based on itself and a macro that uses itself;
    // both must end in a problem and not in endless expansion.
    const char* const mistakes[] = {
        R"(<Node name="a"</Node>)",
        R"(<Lantern name="a"/>)",
        R"(<Lamp name="a" colour="red"/>)",
        R"(<Lamp name="a" brightness="bright"/>)",
        R"(<Lamp name="a" bulb="nowhere"/>)",
        R"(<Node name="a" position="1 2"/>)",
        R"(<Node name="a" layer="32"/>)",
        R"(<Node name="a" style="unknown"/>)",
        R"(<Style name="s" style="s"/><Node name="a" style="s"/>)",
        R"(<Define tag="Loop"><Loop/></Define><Loop name="a"/>)",
        R"(<Include name="a" template="../outside"/>)",
        R"(<Animation><Clip name="c"><Track path="nowhere" property="scale" keys="0: 1"/></Clip></Animation>)",
    };
    int number = 0;
    for (const char* mistake : mistakes) {
        const std::string path = "Bad" + std::to_string(++number);
        assets().provide(path + ".xml", std::string("<Node>\n\n") + mistake + "\n</Node>");
        // Cleared each time, so that exactly one problem per mistake can be demanded.
        log::clearProblems();
        EXPECT_EQ(instantiate(path), nullptr) << mistake;
        EXPECT_THAT(log::problems(), testing::ElementsAre(testing::StartsWith(path + ".xml:3: "))) << mistake;
    }
}

} // namespace
} // namespace tess
