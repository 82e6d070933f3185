/*
 * Drives the skill bar: it pairs the items with the saved skills, redraws them once a second and
 * passes presses on to SkillControls, which decides whether they count. The first skill is played
 * out frame by frame in onSkill1Update(), which the screen has to call. The second is paid when
 * the release event arrives, whichever control sent it. InitSkillItem() must come before the first
 * refresh, since the items read their skill through a pointer set there.
 */
#include "screens/main/hud/MS_SkillUI.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sparkles.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Log.h"
#include "screens/main/MainScenePanel.h"
#include "screens/main/skills/SkillControls.h"

namespace tess {
namespace {

/// A skill and the ad look alike: a shade and a countdown while they wait, and a caption when they are ready.
void showWait(const Node& item, bool isWaiting, SkillControls::Countdown wait) {
    auto& forward = item.child<Image>("Img_SkillIcon/Img_SkillIconForward");
    auto& countDown = item.child<Text>("Txt_CountDown");
    forward.node().setActive(isWaiting);
    forward.setFillAmount(wait.shade);
    countDown.node().setActive(isWaiting);
    countDown.setText(GameDataUtils::getDownTimeStr(wait.secondsLeft));
    item.child("Txt_Name").setActive(!isWaiting);
}

// The effect value is cut to a whole number of taps, then multiplied by what one tap earns now. A
// value of 200 at 50 coins a tap is worth 10000.
BigInt worthOfSkill2() {
    const auto taps = static_cast<long>(D_SkillDataCtrl::getInst().getUserSkillInfo(SkillType::Skill2)->EffectValue());
    return AllDataMgr::getInst().CurUserClickEarning() * taps;
}

void flySkill2() {
    const BigInt amount = worthOfSkill2();
    log::info("技能2：：：：：：：：：：{}", amount.get_str());
    UIViewMgr& views = UIViewMgr::getInst();
    // The coins fly in the layout of the view the player is looking at: the function panel if it
    // is active, otherwise the main screen.
    const bool isManaging = views.IsAcitveView(ViewName::FunctionPanel);
    views.openRewardFlyView({isManaging ? RewardPanelType::Function : RewardPanelType::MainScene})
        .earningFly(amount, {});
}

// Two ways of paying the same skill are handed over: one flies the coins, the other adds them
// directly. Each works out the amount when it runs, so the earning per tap at that moment counts,
// not the one at the press.
void onSkillReleaseEvent(SkillType type) {
    constexpr float kToastSeconds = 1;
    if (type == SkillType::Skill2)
        AllRewardMgr::getInst().grantAfter(kToastSeconds, flySkill2,
                                           [] { AllDataMgr::getInst().AddEarning(worthOfSkill2()); });
}

} // namespace

TESS_COMPONENT(MS_SkillUIItem);
TESS_COMPONENT(MS_SkillUI);

void MS_SkillUIItem::Init(Shared<UserSkillInfo> info) {
    userSkillInfo = std::move(info);
    OnClickDown(child("Img_SkillIcon"), [this](const PointerEvent&) { release(); });
}

void MS_SkillUIItem::Refresh() const {
    const UserSkillInfo& skill = *userSkillInfo;
    node().setActive(skill.isUnlock);
    child("Acting").setActive(skill.state == SkillState::Release);
    showWait(node(), skill.state != SkillState::None, SkillControls::countdownOf(skill));
}

// A refused press leaves the item as it was. After an accepted one the item is redrawn at once, as
// the next tick may be up to a second away.
void MS_SkillUIItem::release() {
    constexpr int kStars = 14;
    if (!SkillControls::release(*userSkillInfo))
        return;
    Refresh();
    child<Sparkles>("Stars").emit(kStars);
}

void MS_SkillUI::InitSkillItem() {
    const SharedList<UserSkillInfo>& skills = AllDataMgr::getInst().curUSerSkillInfoLst;
    for (MS_SkillUIItem* item : node().getAllInChildren<MS_SkillUIItem>(Search::All)) {
        // The number of items gathered so far serves as the index: the first item takes skill 0,
        // the next skill 1. The order of the items in the scene must therefore match the order of
        // the save, and there must be a saved skill for every item.
        item->Init(skills.at(skillItemArr.size()));
        skillItemArr.emplace_back(item);
    }
    OnClickDown(child("SkillItem_Ad/Img_SkillIcon"), [this](const PointerEvent&) { AD_onResetSkillClick(); });
    CheckInit();
}

void MS_SkillUI::onRegisterEvent() {
    listen(EventConst::onSkillReleaseEvent, [](SkillType type) { onSkillReleaseEvent(type); });
    listen(EventConst::onGameFixedSecondUpdateEvent, &MS_SkillUI::onSkillItemUpdate);
    onSkillItemUpdate();
}

void MS_SkillUI::onSkillItemUpdate() {
    for (const Handle<MS_SkillUIItem>& item : skillItemArr)
        item->Refresh();

    Node& ad = child("SkillItem_Ad");
    const SkillControls::Countdown wait = SkillControls::countdownToAd();
    ad.setActive(D_SkillDataCtrl::getInst().isUnLockOnceSkill());
    showWait(ad, wait.secondsLeft > 0, wait);
}

void MS_SkillUI::AD_onResetSkillClick() {
    // A press during the wait is ignored. The refresh is passed along as a callback, to redraw the
    // bar after the recharge.
    if (SkillControls::countdownToAd().secondsLeft == 0)
        SkillControls::rechargeForAd(*this, [this] { onSkillItemUpdate(); });
}

void MS_SkillUI::onSkill1Update(MainScenePanel& screen, Vec2 screenPoint) {
    constexpr float kFirstTapDelay = 0.4F;
    const UserSkillInfo& skill = *D_SkillDataCtrl::getInst().getUserSkillInfo(SkillType::Skill1);
    if (skill.state != SkillState::Release) {
        // Clearing both timers whenever the skill is not acting makes the next release begin with
        // the full delay again.
        delayTimer = continueTimer = 0;
    } else if (delayTimer < kFirstTapDelay) {
        delayTimer += Time::delta();
    } else if (continueTimer += Time::delta(); continueTimer >= 1 / skill.EffectValue()) {
        continueTimer = 0;
        screen.onClickEarningClick(screenPoint, TapEarning::Source::Automatic);
    }
}

} // namespace tess
