/*
 * Makes a row for each of the player's skills and runs the ad that recharges them. OpenView brings
 * the rows and the ad button up to date. From then on the second event drives Refresh for the ad's
 * countdown, while the rows listen to the same event by themselves. After a watched ad,
 * showRecharged redraws both without waiting for the next second.
 */
#include "screens/main/skills/MS_SkillPopout.h"

#include "economy/AllDataMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "framework/seams/Tutorial.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/main/skills/SkillControls.h"

namespace tess {
namespace {

constexpr int kSkillButtonStep = 11200;
constexpr int kUnlockSkillStep = 11210;
constexpr float kNextPopoutDelay = 0.5F;

} // namespace

TESS_COMPONENT(MS_SkillPopout);

void MS_SkillPopout::InitView(const ViewData& /*data*/) {
    itemLst.bind(child("bg/Skill/Parent/Go_SkillItem"));
    // The rows follow the order of this list, which ItemLst promises to its callers.
    for (const Shared<UserSkillInfo>& skill : AllDataMgr::getInst().curUSerSkillInfoLst)
        itemLst.add().Init(skill);

    bindButton("bg/Btn_Close", [this] { onCloseView(); });
    btn_Ads = bindButton("bg/Skill/Up/AdSkillItem", &MS_SkillPopout::onAdsClick);
    txt_AdsCD = child<Text>("bg/Skill/Up/Tips/Txt_CD");
    img_AdsCDForward = btn_Ads->node().child<Image>("ad/Img_Forward");
    CheckInit();
}

void MS_SkillPopout::OpenView(const ViewData& data) {
    PopoutBase::OpenView(data);
    // True only between the two steps, so the guide opens again on each opening until the unlock
    // step is complete.
    if (tutorial().IsCompleteGuide(kSkillButtonStep) && !tutorial().IsCompleteGuide(kUnlockSkillStep))
        tutorial().OpenGuide(kUnlockSkillStep, 0);
    // Both calls are needed: CheckSkillState leaves the level and the water progress alone, and
    // updateLv leaves the lock and the countdown alone.
    for (const auto& row : itemLst) {
        row->CheckSkillState();
        row->updateLv();
    }
    Refresh();
    playAtion(child("bg"));
}

void MS_SkillPopout::CloseView(const ViewData& data) {
    PopoutBase::CloseView(data);
    GameMgr::getInst().ShowPopoutQueueEvent(kNextPopoutDelay);
}

void MS_SkillPopout::onRegisterEvent() {
    listen(EventConst::onGameFixedSecondUpdateEvent, &MS_SkillPopout::Refresh);
}

void MS_SkillPopout::Refresh() {
    const SkillControls::Countdown wait = SkillControls::countdownToAd();
    const bool isWaiting = wait.secondsLeft > 0;
    btn_Ads->setInteractable(!isWaiting);
    txt_AdsCD->node().setActive(isWaiting);
    txt_AdsCD->setText(GameDataUtils::getDownTimeStr(wait.secondsLeft));
    img_AdsCDForward->node().setActive(isWaiting);
    img_AdsCDForward->setFillAmount(wait.shade);
}

void MS_SkillPopout::onAdsClick() {
    // Despite its name, the stored time is the end of the wait, as countdownToAd also reads it.
    // The check belongs here because rechargeForAd makes none.
    if (AllDataMgr::getInst().lastSkill_AD_CDTime < GameDataUtils::getCurDayTotalSeconds())
        SkillControls::rechargeForAd(*this, [this] { showRecharged(); });
}

void MS_SkillPopout::showRecharged() {
    // A recharge changes no level, so updateLv is not called.
    for (const auto& row : itemLst)
        row->CheckSkillState();
    Refresh();
}

} // namespace tess
