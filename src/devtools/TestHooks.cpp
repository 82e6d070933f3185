/*
 * Gives the developer keys and a sliding strip that act on the running game. TestUpdateCheck()
 * polls a table of keys and runs the action of each one pressed, then lets the placement tool look
 * at its own input. The strip takes another path: Init() subscribes to the test button's event,
 * and the handler creates the strip when needed and slides it in or out.
 */
#include "devtools/TestHooks.h"

#include "devtools/TestStrip.h"
#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "engine/scene/Template.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Input.h"
#include "world/FishTankMgr.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {
namespace {

constexpr int kProsperityPerPress = 10;

void offerGift(GiftType type, std::string_view popout) {
    UIViewMgr::getInst().OpenPopout(popout, AllDataMgr::getInst().curUserGiftInfoDic.at(type));
}

void flyCoins() {
    UIViewMgr::getInst().openRewardFlyView({RewardPanelType::MainScene}).earningFly(BigUnit::getBigInteger(99, 40), {});
}

// The amount is raised before the update is called, so the update works from the new sum. Three
// presses add 30.
void addProsperity() {
    AllDataMgr::getInst().curFeedFishAddProsperity += kProsperityPerPress;
    AllDataMgr::getInst().onProsperityUpdate();
}

// The actions are plain function pointers, so a lambda added here must not capture anything.
constexpr std::pair<Key, void (*)()> kKeys[] = {
    {Key::J, [] { offerGift(GiftType::Novice, ViewName::MS_GiftNovicePopout); }},
    {Key::K, [] { offerGift(GiftType::Advance, ViewName::MS_GiftAdvancePopout); }},
    {Key::H, [] { UIViewMgr::getInst().OpenPanel(ViewName::OfflinePanel); }},
    {Key::N, flyCoins},
    {Key::U, [] { FishTankMgr::getInst().TreasureBoxController().openTreasureBoxPopout(); }},
    {Key::L, addProsperity},
};

} // namespace

void TestHooks::Init() {
    EventManager::getInst().StartListening(EventConst::onMainScenePanelTestClick, this, &TestHooks::onTestEvent);
}

void TestHooks::TestUpdateCheck() {
    // Keys are tested independently: two pressed in one frame both act, in table order. The
    // loading screen is looked up again for each pressed key.
    for (const auto& [key, action] : kKeys)
        // Behind the loading screen there is no tank for them to act on.
        if (input().keyDown(key) && !UIViewMgr::getInst().IsAcitveView(ViewName::LoadingPanel))
            action();
    // Not held back by the loading check above; it does nothing unless the catalogue is shown.
    placement.update();
}

void TestHooks::onTestEvent(bool isShown) {
    const UIViewMgr& views = UIViewMgr::getInst();
    if (!views.IsAcitveView(ViewName::MainScenePanel))
        return;
    Node& screen = views.getViewGo(ViewName::MainScenePanel)->child("bg");
    // Created on the first request and found by name afterwards, so the instance must be called
    // "Test" or the lookup below fails.
    if (!screen.find("Test"))
        instantiate("Prefabs/UI/Test/TestStrip", &screen);
    auto& strip = screen.child<TestStrip>("Test");
    isShown ? strip.slideIn() : strip.slideOut();
}

} // namespace tess
