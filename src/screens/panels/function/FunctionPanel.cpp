/*
 * Sets up the panel's child views in InitView, then passes events, taps and jump requests on to
 * the view concerned. The panel keeps no figures of its own: the counters are read afresh from
 * AllDataMgr when an event or updateAll asks for them. Opening picks the tab, starts the animation
 * and refreshes the contents. Closing takes two steps: CloseView starts the fade, and the base
 * class closes the view once the message onFadedOut arrives.
 */
#include "screens/panels/function/FunctionPanel.h"

#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/Tutorial.h"
#include "screens/main/MainScene.h"
#include "screens/main/hud/CoinCounter.h"
#include "screens/main/hud/FingerUI.h"
#include "screens/main/hud/TapEarning.h"
#include "screens/panels/function/FT_DetailUI.h"
#include "screens/panels/function/FT_ProsperityUI.h"
#include "screens/panels/function/FT_ScrollViewsUI.h"
#include "screens/panels/function/catalogue/Function_FishUI.h"
#include "screens/panels/function/catalogue/Function_ShopUI.h"
#include "screens/panels/function/groups/Function_GroupUI.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"

namespace tess {
namespace {

constexpr float kMainScreenDelay = 0.5F;
constexpr int kFirstOrnamentGuideStep = 1560;
// The same node carries both the text and its flashing animation, so updateSecondEarning and
// onGameSecondUpdateEvent share this path.
constexpr std::string_view kSecondEarningLabel = "Up/Earning/Txt_ClickEarningUp";

} // namespace

TESS_COMPONENT(FunctionPanel);

void FunctionPanel::InitView(const ViewData& /*data*/) {
    bindButton("bg/Btn_Close", &FunctionPanel::onCloseBtnClick);
    child<CoinCounter>("Up/Earning").Init(EventConst::onFunctionEarningUpdateActiveEvent);
    child<FT_DetailUI>("bg/Up_Detail").Init();
    // The finger is set up before FT_ProsperityUI, whose Init is handed it.
    FT_FingerUI().Init(
        {{Click_FingerType::Prosperity, FT_ProsperityUI().node()}, {Click_FingerType::Screen, child("bg/LeftClick")}});
    FT_ProsperityUI().Init(ProsperityEnterType::Function, FT_FingerUI());
    FT_ScrollViewsUI().Init();
    Function_GroupUI().Init();
    Function_ShopUI().Init();
    Function_FishUI().Init();
    CheckInit();
}

void FunctionPanel::OpenView(const ViewData& data) {
    // Opening without data yields a default FunctionPanelInfo, whose openScrollType is passed on
    // like any other.
    openScroll(data.valueOr<FunctionPanelInfo>().openScrollType);
    PanelBase::OpenView(data);
    node().require<Animation>().play("Open");
    updateAll();
    FT_ScrollViewsUI().CheckGuideShowUI();
    // The fish tab's step starts only between two points: after step 1560 is complete and before
    // its own step is. Opening the panel later does not start it again.
    if (tutorial().IsCompleteGuide(kFirstOrnamentGuideStep) && !tutorial().IsCompleteGuide(kFishTabGuideStep))
        tutorial().OpenGuide(kFishTabGuideStep, 0);
}

// Leaves out the base class, which onMessage calls after the fade. A panel that is not active in
// the hierarchy has no fade to play, but the shop's marks are cleared either way.
void FunctionPanel::CloseView(const ViewData& /*data*/) {
    if (node().activeInHierarchy())
        node().require<Animation>().play("Close");
    Function_ShopUI().closeDian();
}

// Finishes the close that CloseView began. Any other message is left alone and answered with
// false.
bool FunctionPanel::onMessage(std::string_view name, std::string_view /*argument*/) {
    if (name != "onFadedOut")
        return false;
    PanelBase::CloseView({});
    return true;
}

void FunctionPanel::onCloseBtnClick() {
    FishTankMgr::getInst().CameraController().restoreCameraPos();
    onCloseView();
    // Only the main screen waits for the delay; the steps below run at once. The callback captures
    // nothing, so it does not rely on this panel.
    callAfter(kMainScreenDelay, [] { MainScene::open(false); });
    Function_GroupUI().ClearFx();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Decora_List_Close);
}

void FunctionPanel::onRegisterEvent() {
    listen(EventConst::onUserDiamondChangeEvent, &FunctionPanel::updateDiamond);
    listen(EventConst::onScendEarningUpdateEvent, &FunctionPanel::updateSecondEarning);
    listen(EventConst::onFunctionLeftItemDianRefresh, &FunctionPanel::RefreshLeftItemDian);
    listen(EventConst::onGameFixedSecondUpdateEvent, &FunctionPanel::onGameSecondUpdateEvent);
    listen(EventConst::onFunctionOrnamentJumpEvent, &FunctionPanel::onOrnamentJumpEvent);
    listen(EventConst::onFunctionLandJumpEvent, &FunctionPanel::onLandJumpEvent);
    listen(EventConst::onFunctionFishJumpEvent, &FunctionPanel::onFishJumpEvent);
}

void FunctionPanel::update() {
    // While it fades, the tap belongs to the screen that follows.
    if (node().require<Animation>().isPlaying("Close"))
        return;
    if (const std::optional<Vec2> tap = TapEarning::releasedOverTank()) {
        FT_FingerUI().closeFinger(Click_FingerType::Screen);
        TapEarning::earn(child("bg"), *tap);
    }
}

void FunctionPanel::openScroll(FunctionPanelOpenScrollType type) const {
    FT_ScrollViewsUI().openScroll(type);
}

void FunctionPanel::updateAll() const {
    FT_ProsperityUI().updateProsperity();
    child<FT_DetailUI>("bg/Up_Detail").updateAll();
    updateDiamond();
    updateSecondEarning();
    onGameSecondUpdateEvent();
}

void FunctionPanel::updateDiamond() const {
    child<Text>("Up/Diamond/Text").setText(std::to_string(AllDataMgr::getInst().curUserDiamond));
}

void FunctionPanel::updateSecondEarning() const {
    child<Text>(kSecondEarningLabel)
        .setText("+" + BigUnit::getUnitMorePointString(AllDataMgr::getInst().CurUserSecondEarning()));
}

void FunctionPanel::RefreshLeftItemDian() const {
    FT_ScrollViewsUI().RefreshLeftItemDian();
    Function_ShopUI().RefreshDian();
}

// Hides the label while the earning per second is 0. Otherwise stop comes before play, so that the
// flash starts over on each tick instead of carrying on from where it was. The dots and the finger
// are brought up to date on the same tick.
void FunctionPanel::onGameSecondUpdateEvent() const {
    auto& flash = child<Animation>(kSecondEarningLabel);
    flash.node().setActive(AllDataMgr::getInst().CurUserSecondEarning() > 0);
    if (flash.isActiveAndEnabled()) {
        flash.stop();
        flash.play();
    }
    RefreshLeftItemDian();
    FT_FingerUI().updateFingerUI();
}

// Pages count the lands first, so the ornament list of page 3 is entry 2 of
// Shop_OrnamentScrollLst. The land page has no entry there, which is why it is ruled out before
// the index is used.
void FunctionPanel::onOrnamentJumpEvent(int ornamentId) const {
    const int page = Function_ShopUI::pageOfOrnament(ornamentId);
    openScroll(FunctionPanelOpenScrollType::Ornament);
    Function_ShopUI().openScroll(page);
    if (page != Function_ShopUI::kLandPage)
        Function_ShopUI().Shop_OrnamentScrollLst()[page - 1]->JumpTargetOranment(ornamentId);
}

void FunctionPanel::onLandJumpEvent(std::optional<int> landId) const {
    openScroll(FunctionPanelOpenScrollType::Ornament);
    Function_ShopUI().openScroll(Function_ShopUI::kLandPage);
    if (landId)
        Function_ShopUI().Shop_LandScroll().JumpTargetLand(*landId);
}

// The tab is opened first because the cards are made when the list is first shown, and the jump
// searches those cards. Without an id the tab opens and no jump follows.
void FunctionPanel::onFishJumpEvent(std::optional<int> fishId) const {
    openScroll(FunctionPanelOpenScrollType::Fish);
    if (fishId)
        Function_FishUI().JumpTargetFish(*fishId);
}

Button& FunctionPanel::Btn_Clse() const {
    return child<Button>("bg/Btn_Close");
}

// Within the class this method's name hides the type of the same name, so the body has to write
// tess:: before the type. The same holds for the accessors below that share a name with their
// type.
FT_ProsperityUI& FunctionPanel::FT_ProsperityUI() const {
    return child<tess::FT_ProsperityUI>("Up/Prosperity");
}

FT_ScrollViewsUI& FunctionPanel::FT_ScrollViewsUI() const {
    return child<tess::FT_ScrollViewsUI>("bg/ScrollViews");
}

FingerUI& FunctionPanel::FT_FingerUI() const {
    return child<FingerUI>("Finger");
}

Function_GroupUI& FunctionPanel::Function_GroupUI() const {
    return child<tess::Function_GroupUI>("bg/ScrollViews/Scrolls/Group");
}

Function_ShopUI& FunctionPanel::Function_ShopUI() const {
    return child<tess::Function_ShopUI>("bg/ScrollViews/Scrolls/Shop");
}

Function_FishUI& FunctionPanel::Function_FishUI() const {
    return child<tess::Function_FishUI>("bg/ScrollViews/Scrolls/Fish");
}

} // namespace tess
