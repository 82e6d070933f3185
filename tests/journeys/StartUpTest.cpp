/*
 * Starts the game over and over and checks what the player meets on the way in: the loading bar,
 * the change of scene, the language, the greeting popouts and the offline offer. It also covers a
 * start without data tables and the life of a view from opening to release. Where a test needs a
 * screen but not its contents, SamplePanel and its template take the place of the real one.
 */
#include "economy/AllDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/ui/ViewBase.h"
#include "journeys/Journey.h"
#include "support/TestWorld.h"

namespace tess {
namespace {

/// Stands in for any screen, so that these journeys do not depend on what the real ones hold.
class SamplePanel : public PanelBase {
public:
    void InitView(const ViewData& /*data*/) override {
        // This button closes the panel but keeps its node for the next opening, while a yes in the
        // dialog releases it. The Views test tells the two apart by its handle.
        bindButton("bg/Btn_Close", [this] { onCloseView(); });
        bindButton("bg/Btn_Ask", &SamplePanel::ask);
        CheckInit();
    }

private:
    void ask() {
        UIViewMgr::getInst().openCheckTipsView({localised(kQuestion), [this] { onReleaseView(); }});
    }

    static constexpr int kQuestion = 90001;
};

TESS_COMPONENT(SamplePanel);

// Carries what the tests and pictures need: a titled popout, a button that opens the dialog, and
// an image with moving water. The tests hand it over under the path of the view it stands in for.
constexpr const char* kSampleTemplate = R"(
    <SamplePanel name="TestPanel" layer="5">
      <Import file="Styles/Skin"/>
      <Popout name="bg" textId="4801" size="1200 760">
        <WideButton name="Btn_Ask" textId="90010" pos="-300 -220"><SetFlowTexMaterial largeWidth="0.05"/></WideButton>
        <Image name="Water" sprite="UI/round_blue" size="220" pos="0 60"><RawImageWaterWave defaultColor="#17407A"/></Image>
      </Popout>
    </SamplePanel>)";

// Looks the panel up anew at each call and does not check for null, so the loading panel has to be
// open.
float barFill() {
    return UIViewMgr::getInst().getViewGo(ViewName::LoadingPanel)->child<Image>("Grade/Forward").fillAmount();
}

// Pictures go to a "shots" folder beside the asset folder, which is made first if needed. The
// layout is checked by tidy before the picture is taken.
void shot(Journey& journey, std::string_view name) {
    const Path folder = platform().assetFolder().parent_path() / "shots";
    platform().files().makeFolder(folder);
    journey.play(fmt::format("tidy \n shot {}.png", (folder / name).string()));
}

TEST(StartUp, TheBarFillsAtTheLoginsPaceAndThenTheGameTicks) {
    Journey journey;
    journey.play("wait 0.3 \n text LoadingPanel/Grade/Text == 0% \n wait 0.4");
    const float before = barFill();
    journey.play("wait 0.4");
    // A fifth of the bar in 0.4 seconds is half a bar a second while the login is awaited.
    EXPECT_NEAR(barFill() - before, 0.2, 0.001);
    shot(journey, "loading");

    GameMgr::getInst().hooks.isLoginSucc = [] { return true; };
    journey.play("wait 0.4");
    // The same time after the login adds 0.4, twice the pace. The bar is not full yet, so the
    // scene has not changed.
    EXPECT_NEAR(barFill() - before, 0.6, 0.001);
    EXPECT_EQ(activeSceneName(), "01_Loading");
    journey.play("until-gone LoadingPanel \n expect scene == 03_Game \n expect language == 1");

    int ticks = 0;
    EventManager::getInst().StartListening(EventConst::onGameFixedSecondUpdateEvent, &ticks, [&ticks] { ++ticks; });
    // The extra 0.05 keeps the end of the wait clear of the third tick.
    journey.play("wait 3.05");
    EXPECT_EQ(ticks, 3);
}

TEST(StartUp, AReloadSkipsTheOpeningAndRefusesASecondSwitch) {
    Journey journey;
    journey.play("until-gone LoadingPanel");
    std::string calls;
    GameMgr::AsyncLoadScene("03_Game", [&calls] { calls += "first"; });
    // Asked for while the first switch is under way, this one is dropped along with its callback,
    // so only "first" is noted and the first scene is the one that opens.
    GameMgr::AsyncLoadScene("01_Loading", [&calls] { calls += "second"; });
    journey.play("wait 0.3");
    // After 0.3 seconds a first start still shows 0%. Here the bar has moved already, as the
    // opening is skipped.
    EXPECT_GT(barFill(), 0);
    journey.play("until-gone LoadingPanel \n expect scene == 03_Game");
    EXPECT_EQ(calls, "first");
}

TEST(StartUp, TheChosenLanguageComesBackAtTheNextStart) {
    Journey journey;
    LanguageMgr::getInst().setLanguageId(LanguageMgr::kChinese);
    journey.play("restart \n wait 1 \n expect language == 0 \n text LoadingPanel/Title/Motto == 养一片属于你的海");
    shot(journey, "loading-chinese");
}

TEST(StartUp, GreetingPopoutsComeOneAtATimeAndOnlyWhenDue) {
    Journey journey;
    constexpr int kFirstOrnamentSlot = 2;
    // These three changes to the save make both gift popouts due.
    AllDataMgr::getInst().curUserOrnamentGroupInfoLst.front()->curOrnamentGroupBuyDic[kFirstOrnamentSlot] = 1;
    AllDataMgr::getInst().curUserWaterInfo->waterLv = 100;
    AllDataMgr::getInst().curUserTreasureBoxInfo->IdleTreasureBoxLand();

    const auto greetingsAfter = [&journey](int secondsAway) {
        journey.restart(secondsAway);
        for (const char* view :
             {"Offline/OfflinePanel", "MainScene/MS_GiftNovicePopout", "MainScene/MS_GiftAdvancePopout"})
            assets().provide(fmt::format("Prefabs/UI/{}.xml", view), kSampleTemplate);
        journey.play("until-gone LoadingPanel \n wait 0.5");
        std::string shown;
        // One turn for each of the three popouts, and one more to show that the queue is then
        // empty.
        for (int turn = 0; turn < 4; ++turn) {
            for (const std::string_view view : UIViewMgr::getInst().shownViews())
                if (auto* popout = UIViewMgr::getInst().getView<SamplePanel>(view)) {
                    shown.append(view);
                    popout->onReleaseView();
                }
            // Marks the end of a turn. Two popouts shown together would stand in the result
            // without a mark between them.
            shown += ';';
            GameMgr::getInst().ShowPopoutQueue();
            journey.runFrames(1);
        }
        return shown;
    };
    // 300 seconds away are enough for the offline offer, and 290 are not. In the second run the
    // first gift is bought as well, so only the advanced one is left.
    EXPECT_EQ(greetingsAfter(300), "OfflinePanel;MS_GiftNovicePopout;MS_GiftAdvancePopout;;");
    AllDataMgr::getInst().curUserGiftInfoDic.at(GiftType::Novice)->isBuy = true;
    EXPECT_EQ(greetingsAfter(290), "MS_GiftAdvancePopout;;;;");
}

TEST(StartUp, ComingBackAfterFiveMinutesOffersTheOfflineEarnings) {
    Journey journey;
    journey.play("until-gone LoadingPanel");
    std::vector<std::string> events;
    D_DataPointCtrl::getInst().sender = [&](const std::string& name) { events.push_back(name); };
    journey.play("pause \n clock 300 \n resume \n until OfflinePanel");
    // The offer opens over the blurred backdrop.
    EXPECT_NE(world().find("UIGaussianBlurLayer"), nullptr);
    EXPECT_THAT(events, testing::ElementsAre("Game_Exit", "Offlineearning_Popup"));
}

TEST(StartUp, WithoutItsTablesTheGameStopsAndLeavesTheSaveAlone) {
    // Uses the bare test world, as this start is meant to fail and never reaches a screen that a
    // journey could play.
    TestWorld game;
    const Path save = platform().dataFolder() / "AAAA";
    // The content is no valid save, so any attempt to write the game's state over it, at the start
    // or on quitting, would be seen.
    platform().files().write(save, "whatever it holds");
    assets().provide("Data/GameExcelInfo.json", "");
    loadScene("01_Loading");
    game.frames();
    world().notifyQuit();
    EXPECT_TRUE(platform().failure());
    EXPECT_EQ(platform().files().read(save), "whatever it holds");
}

TEST(Views, OpenOverTheBackdropFollowTheLanguageAndGoAway) {
    Journey journey;
    journey.play("until-gone LoadingPanel");
    UIViewMgr& views = UIViewMgr::getInst();
    views.onReleaseAllView();
    assets().provide("Prefabs/UI/Test/TestPanel.xml", kSampleTemplate);
    // Opens the panel once the backdrop is ready, and returns a handle, which turns empty when the
    // node is destroyed.
    const auto openOverBackdrop = [&] {
        views.openUIGaussianBlur([&views] { views.OpenPanel(ViewName::TestPanel); });
        journey.play("until TestPanel/bg");
        return Handle<Node>(views.getViewGo(ViewName::TestPanel));
    };

    const Handle<Node> panel = openOverBackdrop();
    views.openTipsView(localised(6002));
    journey.play("wait 0.7 \n text TestPanel/bg/Txt_Title == Settings \n shown TipsView/bgNormal");
    shot(journey, "toast");
    LanguageMgr::getInst().setLanguageId(LanguageMgr::kChinese);
    // The open panel changes its title in place, without being opened again. The toast has gone by
    // itself in the meantime.
    journey.play("text TestPanel/bg/Txt_Title == 设置 \n wait 0.4 \n expect views lacks TipsView");

    journey.play("tap TestPanel/bg/Btn_Ask \n wait 0.4");
    shot(journey, "dialog");
    // The dialog lies over the panel, so the button beneath must refuse the tap.
    EXPECT_NE(journey.refusal("tap TestPanel/bg/Btn_Close"), "");
    journey.play("tap CheckTipsView/bg/Btn_No \n tap TestPanel/bg/Btn_Close \n expect views lacks TestPanel");
    EXPECT_EQ(world().find("UIGaussianBlurLayer"), nullptr);

    // Closing has only hidden the panel: opening it again gives the same node.
    EXPECT_EQ(openOverBackdrop(), panel);
    journey.play(
        "tap TestPanel/bg/Btn_Ask \n wait 0.4 \n tap CheckTipsView/bg/Btn_Yes \n expect views lacks CheckTipsView");
    // The yes in the dialog released the panel, so the node is gone and the backdrop with it.
    EXPECT_FALSE(panel);
    EXPECT_EQ(world().find("UIGaussianBlurLayer"), nullptr);

    // A message of this length is shown on the other background, bg in place of bgNormal.
    views.openTipsView("The tank is full of fish. Complete another island to make room for more of them to swim.", 2);
    journey.play("wait 0.5 \n shown TipsView/bg \n hidden TipsView/bgNormal");
    shot(journey, "long-toast");
}

} // namespace
} // namespace tess
