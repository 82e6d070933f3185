/*
 * Runs the view manager on an instantiated canvas and compares what a panel was told with the
 * expected order. ProbePanel appends a word for its hooks to the Calls record of the world, and
 * calls() empties that record as it reads it, so a comparison covers what happened since the last
 * one. The same panel then serves the tests of the input mask, pointer hits, held presses, the
 * pop-in and row reuse. Time passes through the game member, so delays are exact and need no
 * sleeping.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/RowList.h"
#include "framework/ui/TweenerUtils.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/ui/ViewBase.h"
#include "framework/utils/CommonUtils.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

struct Calls {
    std::string text;
};

/// Notes every call that it gets.
class ProbePanel : public PanelBase {
public:
    // Notes first, so that "init" stands before anything the rest of the setup leads to, such as
    // the first "text".
    void InitView(const ViewData& /*data*/) override {
        note("init");
        bindButton("Button", &ProbePanel::onPressed);
        CheckInit();
    }
    // The base runs first, so whatever it sets off is noted before "open". Data without a value
    // counts as 0.
    void OpenView(const ViewData& data) override {
        PanelBase::OpenView(data);
        note(fmt::format("open{}", data.valueOr(0)));
    }
    void CloseView(const ViewData& data) override {
        PanelBase::CloseView(data);
        note("close");
    }
    void RefreshView() override { note("refresh"); }
    void ReleaseView() override { note("release"); }

private:
    void onRegisterEvent() override { listen(EventConst::onBuffRemoveEvent, &ProbePanel::onBuffRemoved); }
    void updateLanguage() override { note("text"); }
    void onBuffRemoved(int id) { note(fmt::format("buff{}", id)); }
    void onPressed() { note("press"); }

    // The space after the word is part of the record, which is why the expected strings end in
    // one.
    static void note(const std::string& call) { world().service<Calls>().text += call + " "; }
};

TESS_COMPONENT(ProbePanel);

struct ViewTest : testing::Test {
    ViewTest() {
        assets().provide("Prefabs/UI/Shop/ShopPanel.xml", R"(
            <ProbePanel name="Probe">
              <Caption name="Title" id="7"/>
              <Button name="Button" size="200"/>
              <Rect name="List"><Text name="Row"/></Rect>
            </ProbePanel>)");
        // Text 8 has its placeholders swapped in Chinese, so arguments must be placed by number
        // and not by order.
        ResourcesMgr::getInst().languageData.languageAllData = {{7, {"七", "seven"}}, {8, {"{1}，{0}", "{0}, {1}"}}};
        LanguageMgr::getInst().loadSave(LanguageMgr::kEnglish);
    }

    // Dereferences the result, so it suits panels that do open; the test of refusals calls
    // OpenPanel itself.
    Node& open(int data = 0) { return *views.OpenPanel(ViewName::ShopPanel, data); }
    static std::string calls() { return std::exchange(world().service<Calls>().text, ""); }
    static void removeBuff(int id) { EventManager::getInst().TriggerEvent(EventConst::onBuffRemoveEvent, id); }

    // Presses the middle of the screen, where the test button has to lie. The wait is the length
    // of the hold, and the frames after it let the release take effect before a test looks.
    void press(double seconds = 0.05) {
        input().sendPointerDown(platform().screenSize() / 2);
        game.wait(seconds);
        input().sendPointerUp(platform().screenSize() / 2);
        game.frames(2);
    }

    // Must stay above views: members are initialised in this order, and the canvas needs a world
    // to be made in.
    TestWorld game;
    UIViewMgr& views = instantiate("Prefabs/UI/UICanvas")->require<UIViewMgr>();
};

TEST_F(ViewTest, AViewIsMadeOnceKeptWhileClosedAndMadeAgainAfterARelease) {
    // A handle and not a reference, because the test asks it below whether the node is gone.
    const Handle<Node> first = open(1);
    EXPECT_EQ(calls(), "init text open1 refresh ");
    EXPECT_EQ(first->path(), "UICanvas/UILT_Panel/ShopPanel");

    views.CloseView(ViewName::ShopPanel);
    EXPECT_EQ(views.getView<ProbePanel>(ViewName::ShopPanel), nullptr);
    EXPECT_EQ(&open(2), first.get());
    EXPECT_EQ(calls(), "close open2 refresh ");

    views.getView<ProbePanel>(ViewName::ShopPanel)->onReleaseView();
    game.frames();
    EXPECT_FALSE(first);
    // Destroys the node without telling the manager, which must notice on the next open and build
    // a new one: hence a second "init" with no "close" before it.
    open(3).destroyNow();
    open(4);
    EXPECT_EQ(calls(), "close release init text open3 refresh init text open4 refresh ");
}

TEST_F(ViewTest, ReleasingAllSkipsClosingAndTakesTheOverlaysAlong) {
    open();
    views.openTipsView("toast");
    views.openUIGaussianBlur({});
    calls();
    views.onReleaseAllView();
    game.frames();
    // Releasing one open view notes "close release", but releasing all notes just "release".
    EXPECT_EQ(calls(), "release ");
    EXPECT_EQ(views.getUILayerTr(UILayerType::UILT_Panel)->childCount(), 0);
    EXPECT_EQ(views.getUILayerTr(UILayerType::UILT_Popout)->childCount(), 0);
}

TEST_F(ViewTest, WhatCannotBeOpenedIsReportedAndNotKept) {
    // A prefab that loads but has no view on its root, as against the unknown name below.
    assets().provide("Prefabs/UI/Task/TaskPanel.xml", "<Node/>");
    EXPECT_EQ(views.OpenPanel("NoSuchPanel"), nullptr);
    EXPECT_EQ(views.OpenPanel(ViewName::TaskPanel), nullptr);
    views.CloseView(ViewName::TaskPanel);
    EXPECT_EQ(log::problems().size(), 2);
    EXPECT_EQ(views.getUILayerTr(UILayerType::UILT_Panel)->childCount(), 0);
}

TEST_F(ViewTest, OnlyAShownViewListensAndAClosedOneCatchesUpOnTheLanguage) {
    const Text& title = open().child<Text>("Title");
    calls();
    removeBuff(1);
    LanguageMgr::getInst().setLanguageId(LanguageMgr::kChinese);
    EXPECT_EQ(title.text(), "七");
    EXPECT_EQ(localised(8, 1, "b"), "b，1");

    views.CloseView(ViewName::ShopPanel);
    removeBuff(2);
    LanguageMgr::getInst().setLanguageId(LanguageMgr::kEnglish);
    open();
    removeBuff(3);
    // "buff2" is missing because the view was closed then. The second "text" comes after "close"
    // and before "open0", so the title is right once the view shows again.
    EXPECT_EQ(calls(), "buff1 text close text open0 refresh buff3 ");
    EXPECT_EQ(title.text(), "seven");
}

TEST_F(ViewTest, TheMaskBlocksButtonsUntilItsLatestTimeIsUp) {
    open();
    calls();
    int sounds = 0;
    world().service<Mixer>().started.connect([&sounds](const AudioClip& /*clip*/) { ++sounds; });
    views.OpenAllUIMask(0.7F);
    game.wait(0.3);
    // Moves the end from 0.7 s to 0.3 + 1.2 = 1.5 s. The first press comes at 1.3 s, past the old
    // end but before the new one, and the second after 1.5 s.
    views.OpenAllUIMask(1.2F);
    game.wait(1);
    press();
    EXPECT_EQ(calls(), "");
    game.wait(0.2);
    press();
    EXPECT_EQ(calls(), "press ");
    EXPECT_EQ(sounds, 1);
}

TEST_F(ViewTest, AnIgnoredWidgetIsNoClickOnTheUI) {
    input().sendPointerMove(platform().screenSize() / 2);
    game.frames();
    EXPECT_FALSE(CommonUtils::IsClickUI());
    const Node& panel = open();
    game.frames();
    EXPECT_TRUE(CommonUtils::IsClickUI());
    EXPECT_TRUE(CommonUtils::IsClickUI({{&panel}}));
    // Ignoring the panel alone is not enough, since its button also lies under the pointer.
    EXPECT_FALSE(CommonUtils::IsClickUI({{&panel, &panel.child("Button")}}));
}

TEST_F(ViewTest, AHeldPressRepeatsAfterItsDelayUntilItEnds) {
    int repeats = 0;
    UIBase::RegisterContinueClick(
        open().child("Button"), [&repeats](const PointerEvent& /*event*/) { ++repeats; }, 0.19F, 0.5F);
    press(0.4);
    EXPECT_EQ(repeats, 0);
    // Held for 1.2 s, the button repeats one interval after the delay, at about 0.69, 0.88 and
    // 1.07 s; the next at 1.26 s would come after the release.
    press(1.2);
    game.wait(1);
    EXPECT_EQ(repeats, 3);
}

TEST_F(ViewTest, APopInEndsAtTheFullSizeEvenWhenRestartedOrWithoutGameTime) {
    Node& node = open().child("Button");
    node.setLocalScale(2);
    Time::setScale(0);
    UIBase::playAtion(node);
    EXPECT_EQ(node.localScale(), Vec3(1));
    game.frames(2);
    // Restarted while the node is still small: the target must stay 2 and not become the size
    // reached so far.
    UIBase::playAtion(node);
    game.wait(0.4);
    EXPECT_EQ(node.localScale(), Vec3(2));
}

TEST_F(ViewTest, RowsAreReusedAndTheSurplusHidden) {
    Node& list = open().child("List");
    RowList<Text> rows;
    rows.bind(list.child("Row"));
    const auto fill = [](Text& row, const char* text) { row.setText(text); };
    rows.show(std::array{"a", "b", "c"}, fill);
    rows.show(std::array{"d", "e"}, fill);

    std::string shown;
    for (const Text* row : list.getAllInChildren<Text>())
        shown += row->text();
    EXPECT_EQ(shown, "de");
    // The template and three copies: the second call reuses two rows and hides the third, and the
    // template itself is not used as a row.
    EXPECT_EQ(list.childCount(), 4);
}

TEST_F(ViewTest, EachIconOfABurstArrivesOnceAndIsHidden) {
    const std::array icons{&Node::create("a"), &Node::create("b")};
    int arrivals = 0;
    TweenerUtils::PlayExploreUI(icons, {1, 2, 0}, {30, 40, 0}, 5, [&arrivals] { ++arrivals; });
    game.wait(0.65);
    EXPECT_EQ(arrivals, 0);
    game.wait(0.6);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(icons[1]->position(), Vec3(30, 40, 0));
    EXPECT_FALSE(icons[1]->activeSelf());
}

} // namespace
} // namespace tess
