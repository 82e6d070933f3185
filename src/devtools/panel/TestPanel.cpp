/*
 * Shows the player's main counters and offers buttons that add earnings, reset the save or put a
 * test land into the tank. InitView() binds the buttons and tabs once, and RefreshView() fills the
 * counters whenever one of the registered events fires. The panel remembers the current test land,
 * so that the next one replaces it.
 */
#include "devtools/panel/TestPanel.h"

#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/TimerTool.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Platform.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"

#include <fmt/core.h>

namespace tess {
namespace {

// The camera's greatest distance for each test land, where land 1 is entry 0. The length also sets
// how many land buttons are bound, so a new entry needs a button and a prefab with the next
// number.
constexpr std::array<float, 5> kTestLandDistances{5, 15, 20, 18, 20};

std::string otherButton(std::string_view name) {
    return fmt::format("bg/Panel/Scrolls/ItemPanelOther/{}", name);
}

} // namespace

TESS_COMPONENT(TestPanel);

void TestPanel::InitView(const ViewData& /*data*/) {
    bindButton("bg/Btn_Close", [this] { onCloseView(); });
    bindButton(otherButton("btn_AddEarning"),
               [] { AllDataMgr::getInst().AddEarning(BigUnit::getBigInteger(800, 70)); });
    bindButton(otherButton("btn_Clear"), clearAllData);
    bindButton(otherButton("btn_ClearLand"), &TestPanel::clearLand);
    // The number is captured by value, as the loop variable is gone by the time a button is
    // clicked. Counting starts at 1 to match the button names.
    for (int land = 1; land <= std::ssize(kTestLandDistances); ++land)
        bindButton(otherButton(fmt::format("btn_CreateLand{}", land)), [this, land] { CreateLand(land); });
    bindTabs();
    CheckInit();
}

void TestPanel::RefreshView() {
    const auto show = [this](std::string_view counter, const BigInt& amount) {
        child(counter).child<Text>("Text (1)").setText(BigUnit::getUnitMorePointString(amount));
    };
    const AllDataMgr& player = AllDataMgr::getInst();
    show("EarningItem", player.curUserEarning);
    show("SecondItem", player.CurUserSecondEarning());
    show("ClickItem", player.CurUserClickEarning());
    show("ProsperityItem", player.CurUserProsperity());
}

void TestPanel::CreateLand(int landINdex) {
    // Removes the previous test land first, so that two never overlap.
    clearLand();
    FishTankMgr& tank = FishTankMgr::getInst();
    landGO = ResourcesMgr::getInst().getPrefab(fmt::format("Editor/TestLand_{}", landINdex), &tank.node());
    // The prefab's own local position serves as an offset from the start point. If no prefab came
    // back, the camera is still reset and the panel closed.
    if (landGO)
        landGO->setPosition(landGO->localPosition() + tank.node().child("StartPos").position());
    tank.CameraController().reSetCameraPos();
    // Land 3 reads entry 2, a distance of 20. A number outside 1 to 5 throws here.
    tank.CameraController().setCameraMaxDistance(kTestLandDistances.at(landINdex - 1));
    onCloseView();
}

void TestPanel::onRegisterEvent() {
    // The four events share one handler, which rewrites all four counters whichever of them
    // changed.
    for (const auto* event : {&EventConst::onScendEarningUpdateEvent, &EventConst::onClickEarningUpdateEvent,
                              &EventConst::onProsperityEntityUpdateEvent, &EventConst::onUserEarningChangeEvent})
        listen(*event, &TestPanel::RefreshView);
}

void TestPanel::bindTabs() {
    // Tabs and pages are paired by position alone: the third tab switches the third child of
    // Scrolls. Reordering one side means reordering the other. A toggle that goes off hides its
    // page.
    for (const Node& tab : child("bg/Panel/Tabs").children())
        tab.require<Toggle>().onValueChanged.connect(
            [&page = child("bg/Panel/Scrolls").childAt(tab.siblingIndex())](bool isOn) { page.setActive(isOn); });
}

void TestPanel::clearLand() {
    if (landGO)
        landGO->destroy();
}

void TestPanel::clearAllData() {
    // A save that has counted no start is read as no save at all.
    AllDataMgr::getInst().loginNum = 1;
    UIViewMgr::getInst().openTipsView("清除所有数据，1s后关机！");
    // The delay leaves the message on screen before the game quits. Its text names the same one
    // second, so change both together.
    TimerTool::OpenOnce(1, [] { platform().requestQuit(); });
}

} // namespace tess
