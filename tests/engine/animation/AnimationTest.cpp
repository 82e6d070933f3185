/*
 * Plays tweens, sequences and clips on a simulated clock and compares positions at moments where
 * the expected value can be worked out by hand. The tests share one node, moved by tweens and read
 * through x(); the clip test builds its own tree from XML and listens through Dial.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::ElementsAre;

// A target for clips: describe makes value reachable for a track by its name, and onMessage keeps
// the calls of events in order.
struct Dial : Component {
    float value = 0;
    std::vector<std::string> heard;

    static void describe(Attributes& attributes) { attributes.add("value", &Dial::value); }
    bool onMessage(std::string_view name, std::string_view /*argument*/) override {
        heard.emplace_back(name);
        return true;
    }
};
TESS_COMPONENT(Dial);

class Animating : public testing::Test, public TestWorld {
protected:
    Node& node = Node::create("node");
    float x() const { return node.localPosition().x; }
};

TEST_F(Animating, ATweenTakesItsStartWhenItBeginsAndEasesOut) {
    int completions = 0;
    const Handle<Tween> tween = tweens::moveTo(node, {10, 0, 0}, 1).delay(0.5F).onComplete([&] { ++completions; });
    wait(0.25);
    node.setPosition({2, 0, 0});
    wait(0.75);
    // Half of the second has passed after the delay. Easing out quadratically gives 1 - 0.5 * 0.5
    // = 0.75, and from 2 to 10 that is 8; a start taken at creation would give 7.5.
    EXPECT_NEAR(x(), 8, 1e-3);
    wait(1);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween);
}

TEST_F(Animating, ALoopingSequenceReplaysItsStepsAndCallbacks) {
    int calls = 0;
    tweens::sequence(node)
        .append(tweens::localMoveTo(node, {4, 0, 0}, 0.5F).ease(Ease::Linear))
        .join(tweens::scaleTo(node, 2, 0.25F))
        .appendCallback([&] { ++calls; })
        .append(tweens::localMoveTo(node, {6, 0, 0}, 0.5F).ease(Ease::Linear))
        .loops(2)
        .unscaled();
    // Stops scaled time, so only an unscaled sequence still moves.
    Time::setScale(0);
    wait(0.75);
    EXPECT_NEAR(x(), 5, 1e-3);
    // This reaches 1.25 s, a quarter second into the second loop. The first move starts again from
    // 0, not from 6, and is halfway to 4; the callback of this loop is still to come.
    wait(0.5);
    EXPECT_NEAR(x(), 2, 1e-3);
    EXPECT_EQ(calls, 1);
    wait(2);
    EXPECT_EQ(x(), 6);
    EXPECT_EQ(node.localScale(), Vec3(2));
    EXPECT_EQ(calls, 2);
}

TEST_F(Animating, PunchesAndYoyosComeBackAndAKilledTweenStays) {
    tweens::punchPosition(node, {3, 0, 0}, 0.6F, 4, 0.5F);
    wait(0.2);
    EXPECT_NEAR(x(), 3, 1e-3);
    wait(0.5);
    tweens::localMoveTo(node, {1, 0, 0}, 0.25F).loops(2, Loop::Yoyo);
    wait(1);
    // The yoyo returns to where it began, so an exact 0 also shows that the punch left no offset.
    EXPECT_EQ(x(), 0);

    tweens::localMoveTo(node, {2, 0, 0}, 1).ease(Ease::Linear).onComplete([] { FAIL(); });
    wait(0.5);
    tweens::kill(node);
    wait(1);
    EXPECT_NEAR(x(), 1, 1e-3);
}

TEST_F(Animating, AClipMovesChildrenAndAttributesAndCallsEachEventOncePerLoop) {
    assets().provide("T.xml", R"(<Dial name="top"><Node name="lid"/>
        <Animation play="Idle"><Clip name="Idle" loop="true">
          <Track property="value" keys="0: 2; 1: 4"/>
          <Track path="lid" property="active" keys="0: true; 0.4: false"/>
          <Event time="0" call="first"/><Event time="1" call="last"/>
        </Clip></Animation></Dial>)");
    const Dial& dial = instantiate("T")->require<Dial>();
    EXPECT_EQ(dial.value, 2);
    dial.node().require<Animation>().setSpeed(0.5F);
    // At half speed one second is 0.5 s of the clip: the value is halfway from 2 to 4, and the lid
    // was switched off at 0.4.
    wait(1);
    EXPECT_NEAR(dial.value, 3, 1e-3);
    EXPECT_FALSE(dial.node().child("lid").activeSelf());
    // The clip has now run 1.25 s, which is 0.25 in the second loop and gives 2.5. The end event
    // and the next start event both fall within this wait.
    wait(1.5);
    EXPECT_NEAR(dial.value, 2.5, 1e-3);
    EXPECT_THAT(dial.heard, ElementsAre("first", "last", "first"));
}

} // namespace
} // namespace tess
