/*
 * Checks the game manager's second tick, click action, tap hint and popout queue, then how
 * singletons are found and how analytics names are filled in. Time moves only as the tests run
 * frames or wait, and callbacks append letters to a string, so both their number and their order
 * show. The manager is reached through its singleton while a test world stands.
 */
#include "framework/GameMgr.h"

#include "framework/events/EventManager.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/HintFingers.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

struct GameMgrTest : testing::Test {
    void click() {
        input().sendPointerDown({10, 10});
        input().sendPointerUp({10, 10});
        game.frames(2);
    }

    TestWorld game;
    GameMgr& manager = GameMgr::getInst();
    std::string calls;
};

TEST_F(GameMgrTest, EachSecondEarnsAndThenTicksDroppingTheRemainder) {
    manager.hooks.addSecondEarning = [this] { calls += 'e'; };
    EventManager::getInst().StartListening(EventConst::onGameFixedSecondUpdateEvent, this, [this] { calls += 't'; });
    for (int frame = 0; frame < 11; ++frame)
        world().frame(0.3F);
    // The fourth frame reaches 1.2 seconds and fires, and counting starts again from zero. The
    // eighth frame fires again, and the last three reach only 0.9. With the remainder kept, 3.3
    // seconds would give three rounds.
    EXPECT_EQ(calls, "etet");
}

TEST_F(GameMgrTest, TheClickUpActionSkipsTheClickThatSetIt) {
    game.wait(1);
    manager.SetClickUpCallBack([this] { calls += 'c'; });
    click();
    game.wait(0.4);
    EXPECT_EQ(calls, "");
    click();
    game.wait(0.4);
    // The action is used up by the click before, so this one adds no second 'c'.
    click();
    EXPECT_EQ(calls, "c");
}

TEST_F(GameMgrTest, TheTapHintWaitsLongerTheMoreOftenItWasFollowed) {
    struct Fingers : IHintFingers {
        void CacheFingerType(Click_FingerType kind) override { pending = kind == Click_FingerType::Screen; }
        void ClearFingerType(Click_FingerType /*kind*/) override { pending = false; }
        bool pending = false;
    } fingers;
    plug<IHintFingers>(fingers);

    // Pairs of how often the hint was followed and the seconds until it shows, chosen at the edges
    // of the steps: 9 still waits 10 seconds, and 10 waits 20.
    const std::pair<int, double> waits[] = {{2, 5}, {3, 10}, {9, 10}, {10, 20}, {20, 60}, {99, 60}, {100, 300}};
    for (const auto& wait : waits) {
        manager.hooks.clickScreenFingerCount = [&wait] { return wait.first; };
        // Starts the wait anew and takes away the hint left by the previous round. The hint is
        // then checked half a second before and after it is due.
        click();
        game.wait(wait.second - 0.5);
        EXPECT_FALSE(fingers.pending) << wait.first;
        game.wait(1);
        EXPECT_TRUE(fingers.pending) << wait.first;
    }
}

TEST_F(GameMgrTest, EachRequestShowsOneQueuedPopout) {
    manager.cachePopoutCallBackQueue.emplace([this] { calls += 'a'; });
    // An entry without an action still uses up one request, which is why the first direct call
    // below adds nothing.
    manager.cachePopoutCallBackQueue.emplace();
    manager.cachePopoutCallBackQueue.emplace([this] { calls += 'b'; });
    manager.ShowPopoutQueueEvent(0.4F);
    game.wait(0.3);
    EXPECT_EQ(calls, "");
    game.wait(1);
    manager.ShowPopoutQueue();
    EXPECT_EQ(calls, "a");
    manager.ShowPopoutQueue();
    // The queue is empty by now, and the request does nothing.
    manager.ShowPopoutQueue();
    EXPECT_EQ(calls, "ab");
}

TEST(SingletonOfMono, FindsTheOneInTheSceneAndReplacesALostOne) {
    TestWorld game;
    auto& placed = Node::create("GameMgr").add<GameMgr>();
    EXPECT_EQ(&GameMgr::getInst(), &placed);
    placed.node().destroyNow();
    // The new one gets a node of its own, with a name that tells it from one placed in the scene.
    EXPECT_EQ(GameMgr::getInst().node().name(), "(singleton)GameMgr");
}

TEST(D_DataPointCtrl, FillsInPlaceholdersAndReportsAMissingArgument) {
    TestWorld game;
    std::vector<std::string> sent;
    auto& analytics = D_DataPointCtrl::getInst();
    // Without a sender the message is dropped, and it is not sent later when one is set.
    analytics.sendMessage(DataPointMgr::Game_Enter);
    analytics.sender = [&sent](const std::string& name) { sent.push_back(name); };
    analytics.sendMessage(DataPointMgr::Level_up_coinNum_UpNum_Cilck, std::string("1.20K"), 10);
    // The name needs an argument for its placeholder. Nothing is sent, and one problem is logged
    // instead.
    analytics.sendMessage(DataPointMgr::ID_decora_Placed);
    EXPECT_THAT(sent, testing::ElementsAre("Level_up_1.20K_10_Cilck"));
    EXPECT_EQ(log::problems().size(), 1);
}

} // namespace
} // namespace tess
