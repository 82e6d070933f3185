/*
 * Turns stored end times into countdowns, and wraps skill use and the ad recharge in their sounds
 * and reports. Both public countdowns go through countdownTo, which measures an end time against
 * the current clock in seconds. Nothing is kept here: the changes go through D_SkillDataCtrl.
 */
#include "screens/main/skills/SkillControls.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "framework/sound/AudioMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/main/skills/SkillReports.h"
#include "services/ads/AdManager.h"

namespace tess::SkillControls {
namespace {

Countdown countdownTo(std::int64_t end, std::int64_t duration) {
    // An end that has passed counts as 0. With 30 seconds left of 120 the shade is 0.25, and a
    // duration of 0 gives no shade instead of a division by zero.
    const std::int64_t left = std::max<std::int64_t>(0, end - GameDataUtils::getCurDayTotalSeconds());
    return {left, duration > 0 ? static_cast<float>(left) / static_cast<float>(duration) : 0};
}

} // namespace

Countdown countdownOf(const UserSkillInfo& skill) {
    if (skill.state != SkillState::Release)
        return countdownTo(skill.EndCDTime(), skill.CDTime());
    const Countdown effect = countdownTo(skill.endSkillTime, skill.EffectTime());
    // Turned round so that the shade grows: with 4 of 10 seconds left, 0.4 becomes 0.6. It reaches
    // 1 as the effect ends, where the shade of a full cooldown begins.
    return {effect.secondsLeft, 1 - effect.shade};
}

Countdown countdownToAd() {
    // The setting is in minutes and converts to the seconds that countdownTo expects, so 3 would
    // become 180.
    constexpr std::chrono::seconds kBetweenAds = std::chrono::minutes(D_SkillDataCtrl::adsSkillCD_Time);
    return countdownTo(AllDataMgr::getInst().lastSkill_AD_CDTime, kBetweenAds.count());
}

bool release(UserSkillInfo& skill) {
    if (!D_SkillDataCtrl::getInst().ReleaseSkill(skill)) {
        AudioMgr::getInst().PlayEffect(Sound::kClickUI);
        return false;
    }
    D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::ReleaseSkill);
    AudioMgr::getInst().PlayEffect(Sound::kUseSkill);
    SkillReports::send(SkillReports::kUse, skill.skillType());
    return true;
}

void rechargeForAd(Object& owner, std::function<void()> onRecharged) {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Ads_Click);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::SkillRecharge_Ads_Cilck);
    // The two click reports above are sent even when this stops the ad.
    if (!D_SkillDataCtrl::getInst().isUnLockOnceSkill())
        return;
    AdManager::Instance().showRewardedAd(owner, AdPlacement::SkillRecharge, [onRecharged = std::move(onRecharged)] {
        // Comes before the callback, which redraws from the records that this resets.
        D_SkillDataCtrl::getInst().ResetAllSkill();
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::SkillRecharge_Ads_Impression);
        onRecharged();
    });
}

} // namespace tess::SkillControls
