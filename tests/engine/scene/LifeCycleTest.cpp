/*
 * Records the callbacks, routines, tweens and delayed calls of nodes as lines of text and compares
 * their order. Components write to a diary that the world keeps as a service, and a test takes the
 * lines out after each step, so that each comparison covers only what happened since the last one.
 * Time passes only when a test asks for frames or waits.
 */
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

void note(std::string line) {
    world().service<Diary>().lines.push_back(std::move(line));
}

// Leaves the diary empty, so calling it without using the result discards the notes so far.
std::vector<std::string> takeNotes() {
    return std::exchange(world().service<Diary>().lines, {});
}

/// Notes each callback, and runs `action` in the one named by `actIn`.
struct Witness : Component {
    std::string actIn;
    std::function<void()> action;

    // The note is written first and the action comes last, because the action may destroy this
    // witness, and nothing of it may be used afterwards.
    void see(const std::string& callback) {
        note(node().name() + " " + callback);
        if (callback == actIn)
            action();
    }
    void awake() override { see("awake"); }
    void onEnable() override { see("enable"); }
    void start() override { see("start"); }
    void fixedUpdate() override { see("fixed"); }
    void update() override { see("update"); }
    void lateUpdate() override { see("late"); }
    void onDisable() override { see("disable"); }
    void onDestroy() override { see("destroy"); }
};
// Registration lets templates create the component by its tag; Host is added only from code and
// goes without.
TESS_COMPONENT(Witness);

// Has no callbacks of its own and only carries routines and delayed calls.
struct Host : Component {};

// The wait is passed as a function so that it is made when the routine runs. The line is taken by
// value because the coroutine outlives the caller's argument.
Routine noteAfter(Wait (*wait)(), std::string line) {
    co_await wait();
    note(std::move(line));
}

// If the action destroys the node, the routine must end with it. The second wait gives a routine
// that lived on the chance to betray itself with a note.
Routine runAfterAFrame(std::function<void()> action) {
    co_await nextFrame();
    action();
    co_await nextFrame();
    note("survived");
}

class LifeCycle : public testing::Test, public TestWorld {
protected:
    // The node is put to sleep before the witness is added, so a test can set the action before
    // even the first callback, awake, runs.
    static Witness& sleepingWitness(std::string name) {
        Node& node = Node::create(std::move(name));
        node.setActive(false);
        return node.add<Witness>();
    }
};

TEST_F(LifeCycle, AFrameRunsItsStagesInOrder) {
    Witness& witness = Node::create("a").add<Witness>();
    frames(1);
    EXPECT_THAT(takeNotes(), ElementsAre("a awake", "a enable", "a start", "a update", "a late"));

    // The end-of-frame routine is started before the other one and before the tween, so the order
    // found below comes from the stages of the frame and not from the order of registration.
    witness.startRoutine(noteAfter(endOfFrame, "end of frame"));
    witness.startRoutine(noteAfter(nextFrame, "routine"));
    tweens::over(witness, 1, [](float) { note("tween"); });
    Node::create("b").add<Witness>().setEnabled(false);
    world().find("b")->destroy();
    // Drops what b noted while it was created and disabled.
    takeNotes();
    world().frame(kFrame, [] { note("draw"); });
    // The disabled b is alive but gets no update. Its destruction was only requested, so it takes
    // place after the late updates and before the draw.
    EXPECT_THAT(takeNotes(),
                ElementsAre("a fixed", "a update", "tween", "routine", "a late", "b destroy", "draw", "end of frame"));
}

TEST_F(LifeCycle, AComponentWakesWithItsNodeAndOnlyThenHearsOfDestruction) {
    assets().provide("T.xml", R"(<Witness name="top"><Witness name="hidden" active="false"/>
                                 <Witness name="off" enabled="false"/><Witness name="never" active="false"/></Witness>)");
    Node& top = *instantiate("T");
    // A disabled component wakes with its active node but is not enabled; those on inactive nodes
    // hear nothing yet.
    EXPECT_THAT(takeNotes(), ElementsAre("top awake", "top enable", "off awake"));
    EXPECT_EQ(world().find("hidden"), nullptr);

    const Handle<Witness> hidden = top.child<Witness>("hidden");
    hidden->node().setActive(true);
    top.destroyNow();
    // All disabling comes before any destruction. The component that was off gets no disable, and
    // the one that never woke is not told of its end at all.
    EXPECT_THAT(takeNotes(), ElementsAre("hidden awake", "hidden enable", "top disable", "hidden disable",
                                         "top destroy", "hidden destroy", "off destroy"));
    EXPECT_FALSE(hidden);
    EXPECT_THROW(hidden->node(), std::logic_error);
}

TEST_F(LifeCycle, ANodeCanBeDestroyedFromInsideAnyOfItsOwnCallbacks) {
    // The last three names match no callback of the witness; for them the action is handed to a
    // routine, a delayed call or a tween.
    for (const char* place :
         {"awake", "enable", "start", "fixed", "update", "late", "disable", "routine", "call", "tween"}) {
        SCOPED_TRACE(place);
        Witness& witness = sleepingWitness("a");
        const Handle<Node> node = witness.node();
        witness.actIn = place;
        witness.action = [&witness] { witness.node().destroyNow(); };
        node->setActive(true);

        if (witness.actIn == "routine")
            witness.startRoutine(runAfterAFrame(witness.action));
        if (witness.actIn == "call")
            witness.callAfter(0, witness.action);
        if (witness.actIn == "tween")
            tweens::sequence(*node).appendCallback(witness.action).appendCallback([] { note("survived"); });
        if (witness.actIn == "disable")
            node->setActive(false);
        frames(4);

        EXPECT_FALSE(node);
        const std::vector<std::string> notes = takeNotes();
        // A routine or tween that went on after the destruction would have added its note behind
        // this one.
        EXPECT_EQ(notes.back(), "a destroy");
        EXPECT_EQ(std::ranges::count(notes, "a destroy"), 1);
    }
    EXPECT_THAT(log::problems(), IsEmpty());
}

TEST_F(LifeCycle, AnExceptionEndsOnlyItsCallback) {
    Witness& faulty = Node::create("a").add<Witness>();
    faulty.actIn = "update";
    faulty.action = [&faulty] { faulty.node().child("bg/Text"); };
    Node::create("b").add<Witness>();
    frames(1);
    // After the exception in its update, a still gets its late update, and b is not affected.
    EXPECT_THAT(takeNotes(), testing::IsSupersetOf({"b update", "a late"}));
    EXPECT_THAT(log::problems(), ElementsAre(HasSubstr("a has no child bg/Text")));
}

TEST_F(LifeCycle, DeactivationEndsRoutinesButNotDelayedCalls) {
    Host& host = Node::create("a").add<Host>();
    const TaskId routine = host.startRoutine(noteAfter(nextFrame, "routine"));
    host.callAfter(0.1F, [] { note("call"); });
    host.callAfter(0.3F, [] { note("too late"); });
    host.node().setActive(false);
    // The routine is gone as soon as its node is inactive, without waiting for a frame.
    EXPECT_FALSE(Component::isPending(routine));
    // The node goes at 0.2 seconds, between the two calls: the one at 0.1 is made in spite of the
    // inactive node, the one at 0.3 is dropped with it.
    host.node().destroy(0.2F);
    wait(0.5);
    EXPECT_THAT(takeNotes(), ElementsAre("call"));
}

// The gate is read through a pointer whenever the condition is tested, so it has to outlive the
// routine.
Routine outerRoutine(const bool* gate) {
    note("begun");
    co_await noteAfter([] { return seconds(0.5F); }, "inner");
    co_await realSeconds(0.5F);
    note("real");
    co_await until([gate] { return *gate; });
    note("through");
}

TEST_F(LifeCycle, RoutinesNestAndWaitInGameOrRealTime) {
    bool gate = false;
    Node::create("a").add<Host>().startRoutine(outerRoutine(&gate));
    // Half a second takes 30 frames, so after 29 the inner routine must still be waiting.
    frames(29);
    EXPECT_THAT(takeNotes(), ElementsAre("begun"));
    frames(1);
    EXPECT_THAT(takeNotes(), ElementsAre("inner"));
    // With game time stopped, only the wait in real time can come to an end.
    Time::setScale(0);
    wait(1);
    EXPECT_THAT(takeNotes(), ElementsAre("real"));
    gate = true;
    frames(1);
    EXPECT_THAT(takeNotes(), ElementsAre("through"));
}

TEST_F(LifeCycle, ASceneSwitchWaitsForLeaveAndSparesWhatIsKept) {
    assets().provide("Scenes/Next.xml", R"(<Scene><Node name="new"/></Scene>)");
    Node::create("old");
    Node::create("kept").keepAcrossScenes();
    const std::shared_ptr<SceneOperation> operation = loadSceneAsync("Next");
    operation->allowActivation = false;
    frames(5);
    // Loading stops at this mark while activation is not allowed, and the old scene stays in
    // place.
    EXPECT_EQ(operation->progress, SceneOperation::kReady);
    EXPECT_TRUE(world().find("old") && !world().find("new"));

    operation->allowActivation = true;
    frames(1);
    EXPECT_TRUE(operation->isDone);
    EXPECT_TRUE(!world().find("old") && world().find("new") && world().find("kept"));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndAnglesReadBack) {
    Node& parent = Node::create("parent");
    parent.setPosition({1, 2, 3});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale(2);
    Node& child = Node::create("child");
    child.setPosition({5, 2, 3});
    child.setEulerAngles({30, -20, 10});
    child.setParent(&parent);

    // The child is 4 units along x from the parent. The parent's turn makes that its own z axis,
    // and its scale of 2 halves the distance.
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(0, 0, 2)), 1e-4F);
    // Angles are read back from 0 to 360, so -20 returns as 340.
    EXPECT_LT(glm::distance(child.eulerAngles(), Vec3(30, 340, 10)), 1e-3F);
    EXPECT_LT(child.forward().y, 0) << "a positive pitch looks down";
    parent.setPosition({});
    // The local offset of 2 along z, scaled and turned by the parent, is 4 along x again.
    EXPECT_LT(glm::distance(child.position(), Vec3(4, 0, 0)), 1e-4F);
}

} // namespace
} // namespace tess
