/*
 * Holds the tutorial as a table of steps, together with the small functions that its rows refer
 * to, and finds a step by its id. A row can name what runs on entering and afterwards, the widgets
 * concerned, and the step that succeeds it, which links rows into chains. The functions change the
 * game through announced events and through the controllers of the tank. Some of them work in
 * pairs across several steps, one taking away what a later one gives back, so a row cannot be
 * dropped or moved without looking for its counterpart.
 */
#include "guide/steps/GuideScript.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "guide/GuideIndex.h"
#include "guide/steps/GuideFish.h"
#include "guide/steps/GuideTargets.h"
#include "screens/main/MainScene.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/treasure/FT_TreasureBoxController.h"

#include <algorithm>

namespace tess {
namespace {

using namespace GuideIndex;
using namespace GuideTargets;

/// The groups of widgets on the main screen, by their codes.
enum MainScreenPart { TopBar = 1, BottomBar = 2, Islands = 3, Catalogue = 5, Skills = 6, LeftButtons = 7 };

// The part is a template argument so that a row can name the function as it stands, with nothing
// left to pass: reveal<Islands> announces the code 3.
template <MainScreenPart part>
void reveal() {
    announce(EventConst::onMainScenePanelGuideShowUIEvent, static_cast<int>(part));
}

// The fish tab is not one of the groups above. It has an event of its own, and its code 1 has
// nothing to do with TopBar, which happens to share the number.
void revealFishTab() {
    constexpr int kFishTabCode = 1;
    announce(EventConst::onFT_ScrollViewGuideShowUIEvent, kFishTabCode);
}

// Earning by clicks stays off from here until allowEarning, which runs after Guide_1210.
void beginInTheEmptyTank() {
    announce(EventConst::onMainScenePanelActiveClickEarningEvent, false);
    MainScene::close(false);
    GuideFish::greet();
}

// Brings in the top bar alone. The other groups are revealed one by one as their steps come up:
// BottomBar in Guide_1300, Islands in Guide_1400, LeftButtons after Guide_1700, Skills in
// Guide_11200 and Catalogue in Guide_11400.
void openMainScreen() {
    MainScene::open(false);
    reveal<TopBar>();
}

// Gives back two things that were taken at different times: canCtrl, which GuideFish::leadTheWay
// cleared after Guide_1100, and earning by clicks, which beginInTheEmptyTank switched off.
void allowEarning() {
    FishTankMgr::getInst().canCtrl = true;
    announce(EventConst::onMainScenePanelActiveClickEarningEvent, true);
}

// Closing the function panel has brought back the far view of the empty tank.
void frameTheIsland() {
    FishTankMgr::getInst().CameraController().reSetCameraPos();
}

// Every step of the camera lesson does this, since the game may start again at any of them.
void hideMainScreen() {
    announce(EventConst::onMS_GuideActiveUIEvent, false);
}

// The counterpart of hideMainScreen, which the steps from Guide_1651 to Guide_1700 call on
// entering. None of them shows the main screen again, so it stays hidden until this runs after the
// last one.
void handOverTheGame() {
    announce(EventConst::onMS_GuideActiveUIEvent, true);
    reveal<LeftButtons>();
    FishTankMgr::getInst().TreasureBoxController().openTreasureBoxPopout();
}

// Guide_11300 switches the input off and Guide_11330 switches it on again afterwards. The two
// steps between them rely on it being off, so the rows at both ends belong together.
template <bool isActive>
void setTankInput() {
    FishTankMgr::getInst().setUserCanCtrl(isActive);
}

// True as soon as the player's list of land has an entry. Guide_1540, the step after the first
// purchase is confirmed, uses it as its condition for resuming.
bool ownsLand() {
    return !AllDataMgr::getInst().curPackageUserLandInfoLst.empty();
}

// Nobody wants to find the editor open when the game starts.
bool never() {
    return false;
}

// clang-format off
const GuideScript kScripts[]{
    // Meeting the guide fish, and the first coins.
    {.id = Guide_1100, .onGuideEnter = beginInTheEmptyTank, .afterwards = GuideFish::leadTheWay,
     .successor = Guide_1200, .successorDelay = GuideFish::kSwimSeconds},
    {.id = Guide_1200, .onGuideEnter = GuideFish::arrive, .successor = Guide_1210},
    {.id = Guide_1210, .onGuideEnter = openMainScreen, .target = coinCounter, .afterwards = allowEarning},
    {.id = Guide_1300, .onGuideEnter = reveal<BottomBar>, .target = waterLevelButton,
     .needsClearMainScreen = true, .waitsForTaps = true},

    // The first island: its land, a level and an ornament.
    {.id = Guide_1400, .onGuideEnter = reveal<Islands>, .target = islandsButton,
     .successor = Guide_1410, .successorDelay = 0.1F, .needsClearMainScreen = true, .waitsForTaps = true},
    {.id = Guide_1410, .target = dropDownButton, .highlights = firstIsland,
     .successor = Guide_1420, .wayBack = {Guide_1400}},
    {.id = Guide_1420, .highlights = laterIslands,
     .successor = Guide_1500, .wayBack = {Guide_1400}},
    {.id = Guide_1500, .target = dropDownButton, .highlights = firstIsland, .afterwards = dropFirstIslandDown,
     .successor = Guide_1510, .successorDelay = 0.1F, .wayBack = {Guide_1400}},
    {.id = Guide_1510, .onGuideEnter = scrollIslandsToTop, .target = firstSlotBuyButton,
     .successor = Guide_1530, .successorDelay = 0.5F, .wayBack = {Guide_1400, Guide_1500}},
    {.id = Guide_1530, .target = confirmButton, .showsTank = true,
     .wayBack = {Guide_1400, Guide_1500, Guide_1510}},
    {.id = Guide_1540, .target = prosperityWidget,
     .successor = Guide_1542, .wayBack = {Guide_1400, Guide_1500}, .canResume = ownsLand},
    {.id = Guide_1542, .highlights = islandYield,
     .successor = Guide_1544, .wayBack = {Guide_1400, Guide_1500}},
    {.id = Guide_1544, .target = islandLevelButton,
     .successor = Guide_1550, .wayBack = {Guide_1400, Guide_1500}},
    {.id = Guide_1550, .onGuideEnter = scrollIslandsToTop, .target = firstSlotBuyButton,
     .successor = Guide_1560, .successorDelay = 0.5F, .wayBack = {Guide_1400, Guide_1500}},
    {.id = Guide_1560, .target = confirmButton, .showsTank = true,
     .wayBack = {Guide_1400, Guide_1500, Guide_1550}},

    // The first fish.
    {.id = Guide_1600, .onGuideEnter = revealFishTab, .target = fishTab,
     .successor = Guide_1610, .successorDelay = 0.5F, .wayBack = {Guide_1400}},
    {.id = Guide_1610, .target = firstFishBuyButton,
     .wayBack = {Guide_1400, Guide_1600}},

    // The camera.
    {.id = Guide_1650, .onGuideEnter = frameTheIsland, .showsTank = true,
     .successor = Guide_1651, .needsClearMainScreen = true},
    {.id = Guide_1651, .onGuideEnter = hideMainScreen, .gesture = Gesture::Swipe, .mouseTextId = 96119,
     .showsTank = true, .successor = Guide_1652},
    {.id = Guide_1652, .onGuideEnter = hideMainScreen, .gesture = Gesture::PinchOut, .mouseTextId = 96120,
     .showsTank = true, .successor = Guide_1653},
    {.id = Guide_1653, .onGuideEnter = hideMainScreen, .gesture = Gesture::PinchIn, .mouseTextId = 96121,
     .showsTank = true, .successor = Guide_1654},
    {.id = Guide_1654, .onGuideEnter = hideMainScreen, .gesture = Gesture::TwoFingerDrag, .mouseTextId = 96122,
     .showsTank = true, .successor = Guide_1700},
    {.id = Guide_1700, .onGuideEnter = hideMainScreen, .showsTank = true, .afterwards = handOverTheGame},

    // The water's reward.
    {.id = Guide_11100, .target = waterRewardButton, .needsClearMainScreen = true},

    // The skills.
    {.id = Guide_11200, .onGuideEnter = reveal<Skills>, .target = skillsButton, .needsClearMainScreen = true},
    {.id = Guide_11210, .target = skillUnlockButton,
     .successor = Guide_11220, .successorDelay = 0.2F, .wayBack = {Guide_11200}},
    {.id = Guide_11220, .target = skillLevelButton,
     .successor = Guide_11230, .successorDelay = 0.1F, .wayBack = {Guide_11200}},
    {.id = Guide_11230, .highlights = nextSkillLevel,
     .successor = Guide_11240, .wayBack = {Guide_11200, Guide_11220}},
    {.id = Guide_11240, .target = freeUpgradeButton,
     .successor = Guide_11250, .successorDelay = 0.1F, .wayBack = {Guide_11200, Guide_11220}},
    {.id = Guide_11250, .target = skillUseButton,
     .wayBack = {Guide_11200}},

    // The editor.
    {.id = Guide_11300, .onGuideEnter = setTankInput<false>, .successor = Guide_11310, .canResume = never},
    {.id = Guide_11310, .target = cameraResetButton, .highlights = cameraButtons,
     .successor = Guide_11320, .canResume = never},
    {.id = Guide_11320, .target = editorTips, .successor = Guide_11330, .canResume = never},
    {.id = Guide_11330, .target = sellButton, .afterwards = setTankInput<true>, .canResume = never},

    // The catalogue.
    {.id = Guide_11400, .onGuideEnter = reveal<Catalogue>, .target = catalogueButton,
     .successor = Guide_11410, .successorDelay = 0.2F, .needsClearMainScreen = true},
    {.id = Guide_11410, .onGuideEnter = openCatalogueTab, .highlights = catalogue,
     .successor = Guide_11420, .wayBack = {Guide_11400}},
    {.id = Guide_11420, .target = firstOrnamentPageTab,
     .successor = Guide_11430, .wayBack = {Guide_11400}},
    {.id = Guide_11430, .highlights = firstOrnamentYield,
     .successor = Guide_11440, .wayBack = {Guide_11400, Guide_11420}},
    {.id = Guide_11440, .wayBack = {Guide_11400}},
};
// clang-format on

} // namespace

// Gives the rows in the order of the table, as a view of a constant array that lasts as long as
// the program. Fields that a row leaves out keep the defaults of GuideScript, and those that it
// sets must stand in the order in which GuideScript declares them, or the row does not compile. A
// delay belongs to the way to the successor: Guide_1100 names Guide_1200 with kSwimSeconds, 2
// seconds, while the shrinking of the fish that leadTheWay starts takes 4 and so runs on into the
// next step.
std::span<const GuideScript> guideScripts() {
    return kScripts;
}

const GuideScript* findGuideScript(int id) {
    // Searches from the top and stops at the first match, so each id may stand in one row only; a
    // second row with the same id would not be found.
    const auto* found = std::ranges::find(kScripts, id, &GuideScript::id);
    // An id without a row gives null, which callers have to expect, as hintTowards does. Otherwise
    // the pointer leads into the table itself and stays valid.
    return found != std::end(kScripts) ? found : nullptr;
}

} // namespace tess
