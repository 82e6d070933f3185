/*
 * Scripts of journey commands drive the game through its developer strip, test panel and keyboard
 * shortcuts, and the results are read from script expectations and from the game's own singletons.
 * The fixture enters the game before each test. Opening the strip leads to opening the panel, and
 * a tab can be tapped once the panel is there, as its path lies inside it. The prototype test has
 * no fixture and starts a separate journey for each scene.
 */
#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/money/BigUnit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "framework/GameMgr.h"
#include "journeys/Journey.h"
#include "platform/Log.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"

#include <malloc.h>

namespace tess {
namespace {

// A tab name goes between these two: kPages + "Fish" + kFirstRow + "Button" is the button in the
// first row of the fish page. The slashes at both ends of kFirstRow make that join work.
const std::string kPages = "TestPanel/bg/Panel/Scrolls/";
const std::string kFirstRow = "/Scrolls/Scroll View/Viewport/Content/Item[0]/";

class DeveloperTools : public testing::Test, public Journey {
protected:
    void SetUp() override { play("enter"); }

    void openStrip() {
        // The condition itself taps the settings button, and an empty refusal means that the tap
        // went through. When it is refused, the left group is toggled first and the same tap is
        // played again.
        if (!refusal("tap MainScenePanel/bg/Left/LeftGroup/Btn_Setting").empty())
            play("tap MainScenePanel/bg/Left/LeftGroup/Btn_LeftToggle\nwait 1\ntap "
                 "MainScenePanel/bg/Left/LeftGroup/Btn_Setting");
        play("wait 0.5\ntap SettingPanel/bg/Btn_Test\nwait 0.6\ntidy");
    }

    void openPanel() {
        openStrip();
        play("tap MainScenePanel/bg/Test/Btn_OpenTestPanel\nuntil-gone MainScenePanel/bg/Test\ntidy");
    }

    void openTab(std::string_view tab) { play(fmt::format("tap TestPanel/bg/Panel/Tabs/{}\nwait 0.1\ntidy", tab)); }

    // Returned by value, so a balance kept in a variable stays as it was while the game goes on
    // earning.
    static BigInt coins() { return AllDataMgr::getInst().curUserEarning; }
};

TEST_F(DeveloperTools, TheStripStaysWhenItIsCalledBackAsItLeaves) {
    openStrip();
    play("tap MainScenePanel/bg/Test/Button\nwait 0.1");
    // The event arrives 0.1 s after the tap that sends the strip away, so it falls within the
    // leaving. A leaving that still ran to its end would make the tap on Btn_ResetPos a second
    // later fail.
    announce(EventConst::onMainScenePanelTestClick, true);
    play("wait 1\ntap MainScenePanel/bg/Test/Btn_ResetPos");
}

TEST_F(DeveloperTools, ThePanelBuysInEachTabAndErasesTheSave) {
    openPanel();
    openTab("Fish");
    play("tap " + kPages + "Fish" + kFirstRow + "Button\nexpect fish == 1");
    play("tap " + kPages + "Fish/toggle_Free\ntap " + kPages + "Fish" + kFirstRow + "Button\nexpect fish == 1");
    openTab("Land");
    play("tap " + kPages + "Land" + kFirstRow + "Button\ntext " + kPages + "Land" + kFirstRow + "Text (1) == 1");
    openTab("Ornament");
    play("tap " + kPages + "Ornament" + kFirstRow + "Btn_Detail\nhidden " + kPages + "Ornament/DetailPopout");
    play("tap " + kPages + "Ornament" + kFirstRow + "Button\ntap " + kPages + "Ornament" + kFirstRow +
         "Btn_Detail\nwait 0.5\ntidy");
    play("tap " + kPages + "Ornament/DetailPopout/bg/Btn_Close");
    openTab("Water");
    // The level starts at 1, so ten levels at once give 11.
    play("tap " + kPages + "Water/btn_X10\nexpect waterLv == 11");
    openTab("Other");
    play("tap " + kPages + "ItemPanelOther/btn_AddEarning\ntext TestPanel/EarningItem/Text (1) has 800.00");
    play("tap " + kPages + "ItemPanelOther/btn_CreateLand2\nexpect views lacks TestPanel");
    EXPECT_NE(world().find("TestLand_2"), nullptr);

    // One of each must come back from the save: the purchases made in the tabs count, while the
    // land from btn_CreateLand2 must not raise landsShown to 2.
    play("restart\nenter\nwait 3\nexpect landsShown == 1\nexpect ornamentsShown == 1\nexpect fishShown == 1");
    openPanel();
    play("tap " + kPages + "ItemPanelOther/btn_Clear\nwait 0.9");
    // The quit follows the press by about a second: after 0.9 s it must not have been requested
    // yet, and one more frame of 0.2 s, which makes 1.1 s, must bring it.
    EXPECT_FALSE(platform().quitRequested());
    world().frame(0.2F);
    EXPECT_TRUE(platform().quitRequested());
    // Starting again shows that the erased save was not written back on the way out.
    play("restart\nwait 1\nexpect coins == 0\nexpect fish == 0\nexpect waterLv == 1");
}

TEST_F(DeveloperTools, EachKeyDoesItsThing) {
    play("key N\nwait 3.5\nkey L\nexpect prosperity == 10");
    EXPECT_EQ(coins(), BigUnit::getBigInteger(99, 40));
    play("key 1\nwait 8\nkey 1\nwait 8\nexpect fishShown == 1");
    // The first entry spells out std::pair because the list's type is deduced from it; the braces
    // after it convert to that type. Each view must be absent before its key is pressed, so one
    // left open cannot pass for a result.
    for (const auto& [key, view] : {std::pair("J", "MS_GiftNovicePopout"),
                                    {"K", "MS_GiftAdvancePopout"},
                                    {"H", "OfflinePanel"},
                                    {"U", "MS_TreasureBoxPopout"}})
        play(fmt::format("expect views lacks {1}\nkey {0}\nwait 0.5\nexpect views has {1}", key, view));
}

TEST_F(DeveloperTools, ADoubleTapPlacesTheOrnamentWhoseIdIsTyped) {
    play("furnish 1 1 1\nwait 2\ntap MainScenePanel/bg/Right/RightGroup/Btn_Ornament\nwait 2\nkey P\ntap "
         "Test/Toggle\ntidy");
    const Vec3 land = FishTankMgr::getInst().LandController().CurLandEntityLst().front()->node().position();
    const Vec3 point = GameMgr::getInst().Camera3D().worldToScreenPoint(land + Vec3(0, 0, 2));
    // The camera counts y from the bottom of the screen and the tap command from the top, hence
    // the subtraction: on a screen 720 high, a point at y 300 is tapped at 420.
    const std::string tap =
        fmt::format("tap {:.0f} {:.0f}\n", point.x, static_cast<float>(platform().screenSize().y) - point.y);
    const auto placed = [] { return FishTankMgr::getInst().OrnamentController().CurOrnamentEntityLst().size(); };
    // The tap text ends in a line break, so the command after it starts on its own line. The pause
    // decides whether the two taps count as one double tap: 0.2 s is quick enough, 0.6 s is not.
    const auto typeAndTapTwice = [&](std::string_view text, float pause) {
        play(fmt::format("wait 1\ntap Test/InputField\ntype {}\nwait 1\n{}wait {}\n{}", text, tap, pause, tap));
    };

    const std::size_t before = placed();
    typeAndTapTwice("1100", 0.2F);
    EXPECT_EQ(placed(), before) << "there is no such ornament";
    // Whatever the unknown id left in the log is dropped here, so that it does not count against
    // the attempts that follow.
    log::clearProblems();
    typeAndTapTwice("1", 0.6F);
    EXPECT_EQ(placed(), before) << "too slow";
    // Nothing is typed this time: the field still holds the 1 from the attempt before. The wait
    // keeps the last slow tap from pairing with the first of these two.
    play("wait 1\n" + tap + tap);
    EXPECT_EQ(placed(), before + 1);
}

TEST_F(DeveloperTools, ReloadingTheSceneLeavesNothingOfTheOldOneBehind) {
    // Long enough for the island to have its coins out, which come from a pool.
    play("furnish 1 5 2\nenter\nwait 300");
    const auto reload = [this] {
        openStrip();
        play("tap 640 200\nkey N\nwait 1.1\ntap MainScenePanel/bg/Test/Btn_ResetGame\nuntil LoadingPanel\nuntil-gone "
             "LoadingPanel\nenter\nwait 4");
        // Counts components under the name of their node, so a node with three components adds
        // three. A leftover then shows up by name when the two maps differ.
        std::map<std::string, int> census;
        for (const Component* component : world().sceneRoot().getAllInChildren<Component>(Search::All))
            ++census[component->node().name()];
        return std::pair(census, mallinfo2().uordblks);
    };
    // The first reload is not measured, as it may fill pools and caches that stay. The second
    // gives the baseline, and 18 more follow before the comparison, so a leak of some 11,000 bytes
    // for each reload would already exceed the 200,000 allowed.
    reload();
    const auto [components, bytes] = reload();
    for (int i = 0; i < 17; ++i)
        reload();
    const auto [componentsAfter, bytesAfter] = reload();
    EXPECT_THAT(componentsAfter, testing::ContainerEq(components));
    EXPECT_LE(bytesAfter, bytes + 200'000);

    // Income is paid by the second, and 3.05 s holds three payments with a little to spare. A
    // timer that survived from an earlier scene would pay as well and make the gain larger than
    // three.
    const BigInt before = coins();
    play("wait 3.05");
    EXPECT_EQ(coins() - before, 3 * AllDataMgr::getInst().CurUserSecondEarning());
}

TEST(Prototypes, EachRunsInItsSceneAndLeavesTheSaveAlone) {
    // The names are read while a journey is alive, and that journey ends with the lambda, before
    // the loop starts its own.
    std::vector<std::string> scenes = [] {
        const Journey any;
        return sceneNames();
    }();
    std::erase_if(scenes, [](const std::string& name) { return !name.starts_with("Proto_"); });
    // Without this, a list with no matching scene would skip the loop and the test would pass
    // having checked nothing.
    ASSERT_FALSE(scenes.empty());

    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        Journey journey("--scene " + scene);
        journey.play("drag 640 420 900 470\nkeydown W\nwheel 1\nwait 2\ntidy");
        EXPECT_GT(journey.play("stats")["triangles"], 12) << "more than the floor is drawn";
        // A pause is a moment at which the game saves, so a prototype that touched the save would
        // have written the file by the next check.
        journey.play("pause");
        EXPECT_FALSE(platform().files().exists(platform().dataFolder() / "AAAA"));
    }
}

} // namespace
} // namespace tess
