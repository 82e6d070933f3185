/*
 * Runs the main display: it looks up its nodes once, hands the shared hint finger to the widgets,
 * and then lives on events, a tick each second and a check each frame. Opening and closing are
 * paired by a flag, so that the skill entities are switched on and off once per showing. Taps pass
 * through a switch that other screens can set by event, while the month card's automatic income is
 * added straight to the balance. Following a target swaps the usual display for the tips, and that
 * state also decides which animation a reopening uses.
 */
#include "screens/main/MainScenePanel.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/events/EventConst.h"
#include "framework/seams/Tutorial.h"
#include "platform/Log.h"
#include "screens/main/hud/CoinCounter.h"
#include "screens/main/hud/FeatureButtons.h"
#include "screens/main/hud/FingerUI.h"
#include "screens/main/hud/MS_BuffUI.h"
#include "screens/main/hud/MS_SkillUI.h"
#include "screens/main/hud/Reveal.h"
#include "screens/main/hud/WaterLevelUI.h"
#include "screens/main/prosperity/MS_ProsperityUI.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/touch/FT_TouchController.h"
#include "world/touch/InputFinger.h"

namespace tess {
namespace {

constexpr std::string_view kOpenClip = "MainSceneOpenAnim";
constexpr std::string_view kCloseClip = "MainSceneCloseAnim";
/// What the earning per second fades in to, once a second.
constexpr Color kSecondColor{0.783F, 0.783F, 0.783F, 0.804F};
constexpr float kSecondEarningFade = 1;

void resumeTutorial() {
    constexpr int kFishBoughtStep = 1610;
    constexpr int kGesturesStep = 1650;
    constexpr float kGesturesDelay = 0.5F;
    constexpr int kDecorationsStep = 11400;
    constexpr int kFirstIsland = 1001;

    ITutorial& guide = tutorial();
    // Holds only between the two lessons: 1610 is done and 1650 is not. The check below is
    // independent, so both lessons can be asked for in one opening.
    if (!guide.IsCompleteGuide(kGesturesStep) && guide.IsCompleteGuide(kFishBoughtStep))
        guide.OpenGuide(kGesturesStep, kGesturesDelay);
    if (!guide.IsCompleteGuide(kDecorationsStep) &&
        D_OrnamentGroupCtrl::getInst().isOrnamentGroupAllUnLock(kFirstIsland))
        guide.OpenGuide(kDecorationsStep, 0);
}

/// The tutorial goes on whenever the player has tapped up the price of its next lesson.
void teachSpending(const BigInt& coins) {
    constexpr int kWaterStep = 1300;
    constexpr int kWaterStepCoins = 10;
    constexpr int kIslandStep = 1400;
    constexpr int kIslandStepCoins = 2;

    ITutorial& guide = tutorial();
    // The first lesson blocks the second: with 9 coins and step 1300 open nothing happens,
    // although 9 would be enough for step 1400. Once 1300 is complete, 2 coins suffice.
    if (!guide.IsCompleteGuide(kWaterStep)) {
        if (coins >= kWaterStepCoins)
            guide.OpenGuide(kWaterStep, 0);
    } else if (coins >= kIslandStepCoins && !guide.IsCompleteGuide(kIslandStep)) {
        guide.OpenGuide(kIslandStep, 0);
    }
}

} // namespace

TESS_COMPONENT(MainScenePanel);

void MainScenePanel::InitView(const ViewData& /*data*/) {
    anim = node().require<Animation>();
    // Must be found before initWidgets, which points the finger at it and takes the feature
    // buttons from it.
    tr_Bg = child("bg");
    tr_Tips = child("bg/Tips");
    tr_SecondEarning = child("bg/Up/Earning/PerSecond");
    txt_SecondEarningUp = child<Text>("bg/Up/Earning/Txt_ClickEarningUp");
    txt_Diamond = child<Text>("bg/Up/Diamond/Text");
    // The button sits under the tips, which onFollowTargetEvent shows and hides, so it is the way
    // out of a follow.
    bindButton("bg/Tips/Btn_SaveChange", &MainScenePanel::onSaveChangeClick);
    initWidgets();
    CheckInit();
}

void MainScenePanel::initWidgets() {
    auto& prosperity = child<MS_ProsperityUI>("bg/Up/Prosperity");
    mS_FingerUI = child<FingerUI>("bg/Finger");
    // Ties each kind of hint to the node it points at. This comes first because the feature
    // buttons, the prosperity display and the water level are all handed the finger below.
    mS_FingerUI->Init({{Click_FingerType::Prosperity, prosperity.node()},
                       {Click_FingerType::LevelUp, Btn_LevelUpX1().node()},
                       {Click_FingerType::Screen, *tr_Bg},
                       {Click_FingerType::Activity, Btn_Activity().node()}});
    featureButtons = tr_Bg->require<FeatureButtons>();
    featureButtons->Init(*mS_FingerUI);
    prosperity.Init(ProsperityEnterType::MainScene, *mS_FingerUI);
    child<CoinCounter>("bg/Up/Earning").Init(EventConst::onMainScenePanelEarningUpdateActiveEvent);
    child<WaterLevelUI>("bg/Bottom").Init(*mS_FingerUI, child("bg/Left/LeftGroup/Btn_GiftAdvance"));
    child<MS_SkillUI>("bg/Skill").InitSkillItem();
    child<MS_BuffUI>("bg/Up/Buff").Init();
}

void MainScenePanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    // Runs on a repeated opening too, which then stops at the flag and refreshes nothing.
    showEntrance(data.valueOr<MainSceneOpenInfo>().isPlayAnim);
    // The exchange sets the flag and yields its old value, so only an opening that follows a
    // close, or the very first, gets past this.
    if (std::exchange(activeFlag, true)) {
        log::info(">>>>>>>>>>>>>>>>>>>>>>>> 注意！ MainScene重复打开！");
        return;
    }
    updateSecondEarning();
    updateDiamond();
    // The tutorial hides the widgets for its last lesson, whose end a closed screen does not hear of.
    if (tutorial().IsCompleteGuide(kLastMainGuideStep))
        tr_Bg->setActive(true);
    Reveal::CheckGuideShowUI(*tr_Bg);
    resumeTutorial();
    EventManager::getInst().TriggerEvent(EventConst::onSkillEntityActiveEvent, true);
}

// Without a clip the groups are put in their places, since the last closing may have cut one short.
void MainScenePanel::showEntrance(bool isPlayAnim) {
    // Shown tips mean that a target is being followed, and the closing clip was the last one
    // played then. Reopening in the middle of a follow must end in that same state, not with the
    // usual groups back in view.
    const std::string_view clip = tr_Tips->activeSelf() ? kCloseClip : kOpenClip;
    if (isPlayAnim)
        anim->play(clip);
    else
        anim->sample(clip, anim->length(clip));
}

void MainScenePanel::CloseView(const ViewData& data) {
    PanelBase::CloseView(data);
    // Mirrors OpenView: the skill entities are switched off only if an opening had switched them
    // on.
    if (std::exchange(activeFlag, false))
        EventManager::getInst().TriggerEvent(EventConst::onSkillEntityActiveEvent, false);
    else
        log::info(">>>>>>>>>>>>>>>>>>>>>>>> 注意！ MainScene重复关闭！");
}

void MainScenePanel::onRegisterEvent() {
    listen(EventConst::onScendEarningUpdateEvent, &MainScenePanel::updateSecondEarning);
    listen(EventConst::onSelfDiamondUpdateEvent, &MainScenePanel::updateDiamond);
    listen(EventConst::onGameFixedSecondUpdateEvent, &MainScenePanel::onScendUpdateEvent);
    // While this is false, onClickEarningClick drops every tap, whatever its source. CameraPanel
    // announces true as it closes.
    listen(EventConst::onMainScenePanelActiveClickEarningEvent, [this](bool earns) { isActiveClickEarning = earns; });
    listen(EventConst::onMainScenePanelGuideShowUIEvent,
           [this](int code) { Reveal::onGuideShowUIEvent(*tr_Bg, code); });
    listen(EventConst::onMS_GuideActiveUIEvent, [this](bool shown) { tr_Bg->setActive(shown); });
}

void MainScenePanel::updateSecondEarning() {
    const BigInt& earning = AllDataMgr::getInst().CurUserSecondEarning();
    txt_SecondEarningUp->setText("+" + BigUnit::getUnitMorePointString(earning));
    // The same text is written twice because onScendUpdateEvent keeps fading the first one in from
    // nothing, while this one is left alone.
    tr_SecondEarning->child<Text>("Steady").setText(txt_SecondEarningUp->text());
    // At zero both texts are hidden, so that no "+0" is seen.
    txt_SecondEarningUp->node().setActive(earning > 0);
    tr_SecondEarning->setActive(earning > 0);
}

void MainScenePanel::refreshEarning(const std::string& text) {
    child<Text>("bg/Up/Earning/Text").setText(text);
}

void MainScenePanel::updateDiamond() {
    txt_Diamond->setText(std::to_string(AllDataMgr::getInst().curUserDiamond));
}

void MainScenePanel::onScendUpdateEvent() {
    // A fade still running from the last tick would go on writing the colour, so it is ended
    // before the text is made transparent and faded in anew.
    tweens::kill(*txt_SecondEarningUp);
    txt_SecondEarningUp->setColor(kSecondColor.withAlpha(0));
    tweens::colorTo(*txt_SecondEarningUp, kSecondColor, kSecondEarningFade).ease(Ease::InCubic);

    mS_FingerUI->updateFingerUI();
    // Asked after the finger has been updated, so it sees the current choice. The activity button
    // lies inside the left group, which has to be unfolded for the finger to have something to
    // point at.
    if (hintFingers().CurFingerType() == Click_FingerType::Activity)
        featureButtons->unfoldLeftGroup();
}

void MainScenePanel::update() {
    if (InputFinger::GetTouchUp(0)) {
        // Empty when the release does not count as a tap on the tank. In editor mode a tap earns
        // nothing either.
        const std::optional<Vec2> tap = TapEarning::releasedOverTank();
        if (!tap || FishTankMgr::getInst().IsEditorMode())
            return;
        onClickEarningClick(*tap, TapEarning::Source::Player);
    }
    autoClick();
}

void MainScenePanel::onClickEarningClick(Vec2 mousePos, TapEarning::Source clickIndex) {
    if (!isActiveClickEarning)
        return;
    // The tap is what the screen hint asks for, so that hint is closed; hints of other kinds are
    // named separately and are not addressed here.
    mS_FingerUI->closeFinger(Click_FingerType::Screen);
    teachSpending(AllDataMgr::getInst().curUserEarning);
    TapEarning::earn(*tr_Bg, mousePos, clickIndex);
}

// Pays the month card's automatic taps as one sum per interval, without going through
// onClickEarningClick, so the tap switch and the tutorial play no part. With an interval of 0.5 s,
// a count of 3 and 10 coins a tap, 30 coins come every half second.
void MainScenePanel::autoClick() {
    AllDataMgr& data = AllDataMgr::getInst();
    const UserMonthCardInfo& card = *data.curUserMonthCardInfo;
    if (!card.IsBuyMonthCard())
        return;
    autoClickDurationTimer += Time::delta();
    if (autoClickDurationTimer < card.autoClickDurationTime)
        return;
    // Starts again from zero, so time beyond the interval is not carried over: reaching 0.52 of
    // 0.5 does not shorten the next wait. One frame pays at most once, however long it was.
    autoClickDurationTimer = 0;
    data.AddEarning(data.CurUserClickEarning() * static_cast<int>(card.autoClickCount));
}

void MainScenePanel::onFollowTargetEvent(bool isFollowing) {
    // This node's active state doubles as the record of a follow, which showEntrance reads later.
    tr_Tips->setActive(isFollowing);
    mS_FingerUI->setShown(!isFollowing);
    // Stopped first, so that a clip still running from a quick change of target gives way to the
    // new one.
    anim->stop();
    anim->play(isFollowing ? kCloseClip : kOpenClip);
}

void MainScenePanel::onSaveChangeClick() {
    const FishTankMgr& tank = FishTankMgr::getInst();
    // The target is let go before the camera is reset, and the display comes back through the same
    // method that put it away.
    tank.TouchController().onResetTargetFollow();
    tank.CameraController().reSetCameraPos();
    onFollowTargetEvent(false);
    tank.CameraController().restoreCameraPos();
}

// This and the getters below search by path on each call, so a node moved or renamed in the layout
// needs its path changed here. They return references, and so count on the node being there.
Button& MainScenePanel::Btn_OrnamentGroup() const {
    return child<Button>("bg/Right/RightGroup/Btn_OrnamentGroup");
}

Button& MainScenePanel::Btn_Fish() const {
    return child<Button>("bg/Right/RightGroup/Btn_Fish");
}

Button& MainScenePanel::Btn_Ornament() const {
    return child<Button>("bg/Right/RightGroup/Btn_Ornament");
}

Button& MainScenePanel::Btn_Activity() const {
    return child<Button>("bg/Left/LeftGroup/Btn_Activity");
}

Button& MainScenePanel::Btn_LevelUpX1() const {
    return child<Button>("bg/Bottom/Btns/Btn_LevelUpX1");
}

} // namespace tess
