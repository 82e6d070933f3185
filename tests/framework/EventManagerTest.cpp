/*
 * Checks in which order listeners of an event run and when they stop being called. Listeners are
 * registered under an owner's address, and most of them append a mark to one string that a raise
 * then hands back and empties. The integers of the fixture serve mainly as owners with different
 * addresses.
 */
#include "framework/events/EventManager.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

constexpr Event<> kPing{"ping"};
constexpr Event<int> kCount{"count"};

struct EventManagerTest : testing::Test {
    void note(const void* owner, char mark) {
        bus.StartListening(kPing, owner, [this, mark] { heard += mark; });
    }

    std::string ping() {
        bus.TriggerEvent(kPing);
        return std::exchange(heard, "");
    }

    // Declared before the reference below, because members are initialised in this order and the
    // manager is fetched when the world already stands.
    TestWorld game;
    EventManager& bus = EventManager::getInst();
    std::string heard;
    int first = 0;
    int second = 0;
};

TEST_F(EventManagerTest, ListenersRunInOrderAndLeaveByOwner) {
    EXPECT_EQ(ping(), "");
    note(&first, 'a');
    note(&second, 'b');
    note(&first, 'c');
    bus.StartListening(kCount, &first, [this](int count) { first += count; });
    bus.TriggerEvent(kCount, 5);
    EXPECT_EQ(ping(), "abc");

    // Takes away one listener of this owner, the latest: 'c' goes and 'a' stays. Without an event,
    // as below, the call removes the owner from kCount as well.
    bus.StopListening(kPing, &first);
    EXPECT_EQ(ping(), "ab");

    bus.StopListening(&first);
    bus.TriggerEvent(kCount, 7);
    EXPECT_EQ(ping(), "b");
    EXPECT_EQ(first, 5);
}

TEST_F(EventManagerTest, ChangesDuringARaiseCountFromTheNext) {
    // The nested raise already sees the changes and hears only 'n'. The outer one goes on with the
    // listeners it started with, so 'b' still follows 'a' although its owner was removed.
    bus.StartListening(kPing, &first, [this] {
        bus.StopListening(&first);
        bus.StopListening(&second);
        note(&heard, 'n');
        bus.TriggerEvent(kPing);
        heard += 'a';
    });
    note(&second, 'b');
    EXPECT_EQ(ping(), "nab");
    EXPECT_EQ(ping(), "n");
}

TEST_F(EventManagerTest, AFailingListenerEndsTheRaise) {
    bus.StartListening(kPing, &first, [] { throw std::runtime_error("broken"); });
    note(&second, 'b');
    EXPECT_THROW(bus.TriggerEvent(kPing), std::runtime_error);
    EXPECT_EQ(heard, "");
}

TEST_F(EventManagerTest, AComponentsListenersEndWithIt) {
    auto& component = Node::create("listener").add<Component>();
    bus.StartListening(kPing, &component, [this] { heard += 'c'; });
    EXPECT_EQ(ping(), "c");
    // No StopListening is needed when the owner is a component.
    component.node().destroyNow();
    EXPECT_EQ(ping(), "");
}

} // namespace
} // namespace tess
