#include "screens/main/skills/MS_SkillPopout.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/Tutorial.h"
#include "framework/utils/GameDataUtils.h"
#include "services/ads/AdManager.h"

namespace tess {
namespace {

constexpr int kSkillButtonStep = 11200;
constexpr int kUnlockSkillStep = 11210;
constexpr float kNextPopoutDelay = 0.5F;
constexpr float kSecondsBetweenAds = D_SkillDataCtrl::adsSkillCD_Time * 60;

std::int64_t secondsUntilAd() {
    return AllDataMgr::getInst().lastSkill_AD_CDTime - GameDataUtils::getCurDayTotalSeconds();
}

} // namespace

TESS_COMPONENT(MS_SkillPopout);

void MS_SkillPopout::InitView(const ViewData& /*data*/) {
    itemLst.bind(child("bg/Skill/Parent/Go_SkillItem"));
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
    if (tutorial().IsCompleteGuide(kSkillButtonStep) && !tutorial().IsCompleteGuide(kUnlockSkillStep))
        tutorial().OpenGuide(kUnlockSkillStep, 0);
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
    const std::int64_t left = secondsUntilAd();
    btn_Ads->setInteractable(left <= 0);
    txt_AdsCD->node().setActive(left > 0);
    txt_AdsCD->setText(GameDataUtils::getDownTimeStr(left));
    img_AdsCDForward->node().setActive(left > 0);
    img_AdsCDForward->setFillAmount(static_cast<float>(left) / kSecondsBetweenAds);
}

void MS_SkillPopout::onAdsClick() {
    if (secondsUntilAd() >= 0)
        return;
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Ads_Click);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::SkillRecharge_Ads_Cilck);
    if (D_SkillDataCtrl::getInst().isUnLockOnceSkill())
        AdManager::Instance().showRewardedAd(*this, AdPlacement::SkillRecharge, [this] { recharge(); });
}

void MS_SkillPopout::recharge() {
    D_SkillDataCtrl::getInst().ResetAllSkill();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::SkillRecharge_Ads_Impression);
    for (const auto& row : itemLst)
        row->CheckSkillState();
    Refresh();
}

} // namespace tess
