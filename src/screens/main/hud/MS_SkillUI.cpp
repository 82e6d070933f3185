#include "screens/main/hud/MS_SkillUI.h"

#include "config/rows/TaskInfo.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sparkles.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Log.h"
#include "screens/main/skills/SkillReports.h"
#include "services/ads/AdManager.h"

namespace tess {
namespace {

std::int64_t secondsUntil(std::int64_t instant) {
    return std::max<std::int64_t>(0, instant - GameDataUtils::getCurDayTotalSeconds());
}

float shareOf(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

/// A skill and the ad look alike: a shade and a countdown while they wait, and a caption when they are ready.
void showWait(const Node& item, bool isWaiting, std::int64_t secondsLeft, float shade) {
    auto& forward = item.child<Image>("Img_SkillIcon/Img_SkillIconForward");
    auto& countDown = item.child<Text>("Txt_CountDown");
    forward.node().setActive(isWaiting);
    forward.setFillAmount(shade);
    countDown.node().setActive(isWaiting);
    countDown.setText(GameDataUtils::getDownTimeStr(secondsLeft));
    item.child("Txt_Name").setActive(!isWaiting);
}

BigInt worthOfSkill2() {
    const auto taps = static_cast<long>(D_SkillDataCtrl::getInst().getUserSkillInfo(SkillType::Skill2)->EffectValue());
    return AllDataMgr::getInst().CurUserClickEarning() * taps;
}

void flySkill2() {
    const BigInt amount = worthOfSkill2();
    log::info("技能2：：：：：：：：：：{}", amount.get_str());
    UIViewMgr& views = UIViewMgr::getInst();
    const bool isManaging = views.IsAcitveView(ViewName::FunctionPanel);
    views.openRewardFlyView({isManaging ? RewardPanelType::Function : RewardPanelType::MainScene})
        .earningFly(amount, {});
}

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
    const bool isActing = skill.state == SkillState::Release;
    const std::int64_t left = secondsUntil(isActing ? skill.endSkillTime : skill.EndCDTime());
    node().setActive(skill.isUnlock);
    child("Acting").setActive(isActing);
    showWait(node(), skill.state != SkillState::None, left,
             isActing ? 1 - shareOf(left, skill.EffectTime()) : shareOf(left, skill.CDTime()));
}

void MS_SkillUIItem::release() {
    constexpr int kStars = 14;
    if (!D_SkillDataCtrl::getInst().ReleaseSkill(*userSkillInfo))
        return playClickSound();
    D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::ReleaseSkill);
    Refresh();
    child<Sparkles>("Stars").emit(kStars);
    AudioMgr::getInst().PlayEffect(Sound::kUseSkill);
    SkillReports::send(SkillReports::kUse, userSkillInfo->skillType());
}

void MS_SkillUI::InitSkillItem() {
    const SharedList<UserSkillInfo>& skills = AllDataMgr::getInst().curUSerSkillInfoLst;
    for (MS_SkillUIItem* item : node().getAllInChildren<MS_SkillUIItem>(Search::All)) {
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
    constexpr std::chrono::seconds kAdCooldown = std::chrono::minutes(D_SkillDataCtrl::adsSkillCD_Time);
    for (const Handle<MS_SkillUIItem>& item : skillItemArr)
        item->Refresh();

    Node& ad = child("SkillItem_Ad");
    const std::int64_t left = secondsUntil(AllDataMgr::getInst().lastSkill_AD_CDTime);
    ad.setActive(D_SkillDataCtrl::getInst().isUnLockOnceSkill());
    showWait(ad, left > 0, left, shareOf(left, kAdCooldown.count()));
}

void MS_SkillUI::AD_onResetSkillClick() {
    if (secondsUntil(AllDataMgr::getInst().lastSkill_AD_CDTime) > 0)
        return;
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Ads_Click);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::SkillRecharge_Ads_Cilck);
    AdManager::getInst().showRewardedAd(*this, AdPlacement::SkillRecharge, [this] {
        D_SkillDataCtrl::getInst().ResetAllSkill();
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::SkillRecharge_Ads_Impression);
        onSkillItemUpdate();
    });
}

} // namespace tess
