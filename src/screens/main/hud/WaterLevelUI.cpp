/*
 * Runs the water level display: the three level-up buttons with their prices and gains, the bar
 * towards the next reward, and the button that collects a reward. Events for level, coins and
 * earning per tap each redraw their own part, and a level change redraws the other two as well. A
 * click on a level-up button goes through the data manager first, and the lessons, the gift offer
 * and the animations then work from the new level. The larger buttons slide out after a click and
 * fold away again when no further click comes in time.
 */
#include "screens/main/hud/WaterLevelUI.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sparkles.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/GameMgr.h"
#include "framework/events/EventConst.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/Tutorial.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/main/hud/FingerUI.h"

namespace tess {
namespace {

/// Minus the width of a button, which stacks the three.
constexpr float kClosedSpacing = -315;
constexpr float kOpenSpacing = 12;
constexpr float kSlideSeconds = 0.5F;
constexpr float kOpenSeconds = 3;

constexpr int kRewardStep = 11100;
constexpr int kRewardStepLevel = 10;
constexpr int kSkillStep = 11200;
constexpr int kSkillStepLevel = 20;
constexpr int kAdvancedGiftLevel = 100;

constexpr int kDoubledText = 4583;
constexpr int kMaxText = 91020;

D_WaterDataCtrl& water() {
    return D_WaterDataCtrl::getInst();
}

// Takes 1, 10 or 100; any other number would get the price for 100.
const BigInt& priceOf(int levels) {
    if (levels == 1)
        return water().CurUpgradeLevelPriceX1();
    return levels == 10 ? water().CurUpgradeLevelPriceX10() : water().CurUpgradeLevelPriceX100();
}

// Opens at most one lesson for a call, the reward before the skill. A player who reaches level 25
// with neither complete gets the reward lesson now, and the skill lesson on a later raise.
void teachAtLevel(int level) {
    if (level >= kRewardStepLevel && !tutorial().IsCompleteGuide(kRewardStep))
        tutorial().OpenGuide(kRewardStep, 0);
    else if (level >= kSkillStepLevel && !tutorial().IsCompleteGuide(kSkillStep))
        tutorial().OpenGuide(kSkillStep, 0);
}

} // namespace

TESS_COMPONENT(WaterLevelUI);

void WaterLevelUI::Init(FingerUI& screenFinger, Node& advancedGiftButton) {
    finger = screenFinger;
    btn_GiftAdvance = advancedGiftButton;
    // The order matters: other methods reach the buttons for 10 and 100 levels as entries 1 and 2.
    levelUps = {bindLevelUp(1), bindLevelUp(10), bindLevelUp(100)};
    btn_UpgradeReward = bindSilentButton("ClickEarning/Reward/Btn_RewardIcon", &WaterLevelUI::onUpgradeRewradBtnClick);
    img_RewardForward = child<Image>("ClickEarning/Reward/RewardForward");
    child<RowLayout>("Btns").setGap(kClosedSpacing);
    CheckInit();
}

// The number also picks the scene nodes: 10 leads to "Btns/Btn_LevelUpX10" and its text
// "Txt_upgradX10". Renaming either node breaks the binding.
WaterLevelUI::LevelUpButton WaterLevelUI::bindLevelUp(int levels) {
    const std::string times = "X" + std::to_string(levels);
    Button& button = bindSilentButton("Btns/Btn_LevelUp" + times, [this, levels] { onLevelUpClick(levels); });
    return {levels, button, button.node().child<Text>("Txt_upgrad" + times),
            button.node().child<Text>("Txt_AddEarning")};
}

void WaterLevelUI::onRegisterEvent() {
    listen(EventConst::onClickEarningUpdateEvent, &WaterLevelUI::updateClickEarning);
    listen(EventConst::onUserEarningChangeEvent, &WaterLevelUI::updateUserEarningEvent);
    listen(EventConst::onWaterLevelChangeEvent, &WaterLevelUI::updateWaterLv);
    // When the display comes up, the bar is set directly to its value; the animated fill is kept
    // for raises.
    img_RewardForward->setFillAmount(water().CurRewardFillValue());
    updateWaterLv();
}

void WaterLevelUI::updateWaterLv() {
    const bool isTop = water().isTopWaterLv();
    child<Text>("WaterLv/Text").setText(std::to_string(water().CurWaterLv()));
    for (const LevelUpButton& levelUp : levelUps) {
        // At the top level there is no next price, so the buttons show the text for the maximum
        // and their gains are hidden.
        levelUp.price->setText(isTop ? localised(kMaxText) : BigUnit::getUnitMorePointString(priceOf(levelUp.levels)));
        levelUp.gain->node().setActive(!isTop);
    }
    updateClickEarning();
    updateUserEarningEvent();
}

// The gains are written here, so that they follow every multiplier and not only the level.
void WaterLevelUI::updateClickEarning() {
    const AllDataMgr& data = AllDataMgr::getInst();
    const BigInt& perTap = data.CurUserClickEarning();
    child<Text>("ClickEarning/Click/Txt_ClickEarning").setText(BigUnit::getUnitMorePointString(perTap));
    for (const LevelUpButton& levelUp : levelUps) {
        // Compares the base earning after the raise with what a tap brings now. With 80 against 50
        // the button shows +30; with 80 against 100 the difference is -20, and it shows +0 instead
        // of a loss.
        const BigInt gain = data.getBaseClickEarning(levelUp.levels) - perTap;
        levelUp.gain->setText("+" + BigUnit::getUnitMorePointString(std::max(gain, BigInt(0))));
    }
}

void WaterLevelUI::updateUserEarningEvent() {
    const BigInt& coins = AllDataMgr::getInst().curUserEarning;
    // Each button is judged by its own price, so the one for 1 level can be open while the one for
    // 100 is locked.
    for (const LevelUpButton& levelUp : levelUps)
        levelUp.button->setInteractable(!water().isTopWaterLv() && coins >= priceOf(levelUp.levels));
    updateReward();
    // The hint depends on the button for 10 levels, so this has to follow the loop that has just
    // set its state.
    if (hintFingers().CheckLevelUp(levelUps[1].button->interactable()))
        hintFingers().CacheFingerType(Click_FingerType::LevelUp);
}

void WaterLevelUI::updateReward() {
    const bool waits = !water().RewardStack().empty();
    btn_UpgradeReward->setInteractable(waits);
    btn_UpgradeReward->node().child("Ready").setActive(waits);
    btn_UpgradeReward->node().child("Shut").setActive(!waits);
}

void WaterLevelUI::onLevelUpClick(int levels) {
    AudioMgr::getInst().PlayEffect(Sound::kUpgradeWater);
    // Must come before the steps below: the gift, the lessons and the reward bar read the level
    // and fill that result from it.
    AllDataMgr::getInst().onUpgradeWaterLvClick(levels, false);
    finger->closeFinger(Click_FingerType::LevelUp);
    offerAdvancedGift();
    teachAtLevel(water().CurWaterLv());

    celebrate("Raise", "WaterLv/Bubbles");
    onRewardForwardAnim();
    if (!isLevelUpBtnGroupOpen)
        onLevelUpBtnGroupAnimOpen();
    // Every click starts the three seconds afresh. Without cancelling the earlier timer, a player
    // who keeps clicking would see the buttons fold away in between.
    cancel(levelUpBtnGroupTimer);
    levelUpBtnGroupTimer = callAfter(kOpenSeconds, [this] { onLevelUpBtnGroupAnimClose(); });
}

void WaterLevelUI::offerAdvancedGift() const {
    const Shared<UserGiftInfo> gift = AllDataMgr::getInst().curUserGiftInfoDic.at(GiftType::Advance);
    // An end of 0 means that no deadline has been set yet, which does not count as ended; such a
    // gift can still be offered. An end that is set and already reached rules it out.
    const bool hasEnded = gift->endLimitedTime != 0 && gift->endLimitedTime <= GameDataUtils::getCurDayTotalSeconds();
    // An active gift button means the offer is already within reach, so the popout is not pushed
    // on the player again with each further raise.
    if (btn_GiftAdvance->activeSelf() || gift->isBuy || hasEnded || water().CurWaterLv() < kAdvancedGiftLevel ||
        !tutorial().IsCompleteGuide(kRewardStep))
        return;
    GameMgr& game = GameMgr::getInst();
    // The popout goes into the game's queue instead of opening here. The lambda holds its own
    // share of the gift record, so the record is still there when the popout's turn comes.
    game.cachePopoutCallBackQueue.emplace(
        [gift] { UIViewMgr::getInst().OpenPopout(ViewName::MS_GiftAdvancePopout, gift); });
    game.ShowPopoutQueueEvent(0);
}

void WaterLevelUI::onRewardForwardAnim() {
    constexpr float kTopUpSeconds = 0.1F;
    constexpr float kFillSeconds = 0.6F;
    const float end = water().CurRewardFillValue();
    Image& bar = *img_RewardForward;

    // Stops the fill of an earlier click first, or two tweens would write to the same bar. The new
    // one goes on from wherever the bar stands.
    tweens::kill(rewardForwardTW);
    Sequence& fill = tweens::sequence(bar);
    // A target below the present fill means the bar has gone round. From 0.8 to 0.2 it first runs
    // up to 1, drops to 0 and then fills to 0.2; from 0.2 to 0.5 it just fills on.
    if (bar.fillAmount() > end)
        fill.append(tweens::fillTo(bar, 1, kTopUpSeconds)).appendCallback([&bar] { bar.setFillAmount(0); });
    rewardForwardTW = fill.append(tweens::fillTo(bar, end, kFillSeconds));
}

void WaterLevelUI::onUpgradeRewradBtnClick() {
    // When the controller turns the click down, there is no sound, tip or report.
    if (!water().onRewardMutiplyClick())
        return;
    AudioMgr::getInst().PlayEffect(Sound::kGetDoubleReward);
    UIViewMgr::getInst().openTipsView(localised(kDoubledText));
    updateReward();
    celebrate("Double", "ClickEarning/Reward/Stars");
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Chest__Doubleprofits_cilck);
}

void WaterLevelUI::celebrate(std::string_view clip, std::string_view sparkles) const {
    constexpr int kSparkles = 10;
    auto& animation = node().require<Animation>();
    // Stopping first lets the clip start from its beginning when clicks follow each other quickly.
    animation.stop();
    animation.play(clip);
    child<Sparkles>(sparkles).emit(kSparkles);
}

void WaterLevelUI::onLevelUpBtnGroupAnimOpen() {
    isLevelUpBtnGroupOpen = true;
    slideButtonsTo(kOpenSpacing);
    // The larger buttons appear as the slide starts, so that they are seen coming out. On closing
    // they are hidden in the callback, once the slide has finished.
    showLargerButtons(true);
}

// It counts as closed from here on, so that a raise during the slide opens it again.
void WaterLevelUI::onLevelUpBtnGroupAnimClose() {
    isLevelUpBtnGroupOpen = false;
    slideButtonsTo(kClosedSpacing).onComplete([this] { showLargerButtons(false); });
}

Tween& WaterLevelUI::slideButtonsTo(float spacing) {
    auto& row = child<RowLayout>("Btns");
    // An opening can meet a closing slide that is still under way. Ending the row's running tween
    // first keeps the two from pulling the gap in different directions.
    tweens::kill(row);
    return tweens::property(row, &LinearLayout::gap, &LinearLayout::setGap, spacing, kSlideSeconds);
}

// The button for a single level is left alone and stays in view while the group is folded.
void WaterLevelUI::showLargerButtons(bool shown) const {
    levelUps[1].button->node().setActive(shown);
    levelUps[2].button->node().setActive(shown);
}

} // namespace tess
