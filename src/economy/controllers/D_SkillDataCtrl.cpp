/*
 * Drives the skills through release, effect and cooldown. ReleaseSkill starts one, and the
 * per-second handler registered by Init ends effects and cooldowns whose time is up. The end of an
 * effect is announced as an event, which this class also listens to itself, so that the tap
 * multiplier of Skill3 is recomputed. The skills and their times live in AllDataMgr's records.
 */
#include "economy/controllers/D_SkillDataCtrl.h"

#include "config/CellReaders.h"
#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/EconomyScreen.h"
#include "economy/Lists.h"
#include "economy/money/BigUnit.h"
#include "economy/money/Growth.h"
#include "framework/language/LanguageMgr.h"
#include "framework/utils/GameDataUtils.h"

#include <fmt/core.h>

namespace tess {
namespace {

const SharedList<UserSkillInfo>& skills() {
    return AllDataMgr::getInst().curUSerSkillInfoLst;
}

/// The first of a text's "#"-separated pieces is the toast's headline.
void showToast(int textId, std::string_view value) {
    std::string toast;
    // Only the first piece gets a line break: "A#B#C" shows A on one line and BC on the next.
    for (const std::string& piece : GameDataUtils::ReadStringList(localised(textId, value)))
        toast += toast.empty() ? piece + "\n" : piece;
    economyScreen().showToast(toast);
}

void showReleaseToast(const UserSkillInfo& skill) {
    const BigInt& tap = AllDataMgr::getInst().CurUserClickEarning();
    switch (skill.skillType()) {
    case SkillType::Skill1: showToast(4115, {}); break;
    case SkillType::Skill2:
        // Shows the coins as an amount, the tap earning times the whole part of the effect.
        showToast(4116, BigUnit::getUnitMorePointString(tap * wholePart(skill.EffectValue())));
        break;
    // Shown as a percentage: an effect of 2.5 appears as 250, without trailing zeros.
    case SkillType::Skill3: showToast(4117, fmt::format("{:.7g}", skill.EffectValue() * 100.0F)); break;
    }
}

} // namespace

void D_SkillDataCtrl::Init() {
    EventManager& bus = listenAfresh(this);
    bus.StartListening(EventConst::onGameFixedSecondUpdateEvent, this, &D_SkillDataCtrl::onSkillStateUpdateEvent);
    bus.StartListening(EventConst::onSKillEndEvent, this, &D_SkillDataCtrl::onSkillEndEvent);
}

void D_SkillDataCtrl::stopListening() {
    EventManager::getInst().StopListening(this);
}

void D_SkillDataCtrl::updateCurSkill3ClickMutiply() {
    const auto skill = getUserSkillInfo(SkillType::Skill3);
    // The multiplier is 1 unless Skill3 is in effect, so it can be applied at any time. A missing
    // skill counts as not in effect.
    curSkill3ClickMutiply = skill && skill->state == SkillState::Release ? wholePart(skill->EffectValue()) : 1;
    announce(EventConst::onClickEarningUpdateEvent);
}

void D_SkillDataCtrl::onSkillEndEvent(SkillType type) {
    // The other skills do not feed the multiplier, so their end needs no recomputation.
    if (type == SkillType::Skill3)
        updateCurSkill3ClickMutiply();
}

void D_SkillDataCtrl::onSkillStateUpdateEvent() {
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    for (const auto& skill : skills()) {
        if (!skill->isUnlock)
            continue;
        // Each skill takes at most one step per call: an effect that ends now has its cooldown
        // checked in the next second at the earliest.
        if (skill->state == SkillState::CD && skill->EndCDTime() <= now) {
            skill->EndCD();
        } else if (skill->state == SkillState::Release && skill->endSkillTime <= now) {
            // The state must change before the event, because the handler above reads it and would
            // otherwise still find Skill3 in effect.
            skill->EndSkill();
            announce(EventConst::onSKillEndEvent, skill->skillType());
        }
    }
}

Shared<UserSkillInfo> D_SkillDataCtrl::getUserSkillInfo(SkillType type) const {
    return firstOf(skills(), [type](const UserSkillInfo& skill) { return skill.skillType() == type; });
}

bool D_SkillDataCtrl::isUnLockOnceSkill() const {
    return std::ranges::any_of(skills(), &UserSkillInfo::isUnlock);
}

bool D_SkillDataCtrl::activeDianEvent() const {
    const int waterLv = AllDataMgr::getInst().curUserWaterInfo->waterLv;
    // True while a skill is still locked although the water level suffices; a level equal to the
    // requirement counts.
    return std::ranges::any_of(
        skills(), [&](const auto& skill) { return !skill->isUnlock && waterLv >= skill->curSkillInfo->unlock_Water; });
}

bool D_SkillDataCtrl::ReleaseSkill(UserSkillInfo& info) {
    // A skill that is in effect or cooling down is refused, with no event and no toast.
    if (info.state != SkillState::None)
        return false;
    info.ReleaseSkill();
    announce(EventConst::onSkillReleaseEvent, info.skillType());
    showReleaseToast(info);
    return true;
}

void D_SkillDataCtrl::ResetAllSkill() {
    constexpr std::chrono::seconds kWait = std::chrono::minutes(adsSkillCD_Time);
    // Stores the end of the wait, not its start. The constant is in minutes and is converted, so 5
    // would add 300 seconds.
    AllDataMgr::getInst().lastSkill_AD_CDTime = GameDataUtils::getCurDayTotalSeconds() + kWait.count();
    for (const auto& skill : skills()) {
        skill->EndCD();
        // Raised for every skill, idle ones too, so listeners must cope with an end that had no
        // release.
        announce(EventConst::onSKillEndEvent, skill->skillType());
    }
}

void D_SkillDataCtrl::saveLastOutLineTime() {
    // Locked skills are stamped as well.
    for (const auto& skill : skills())
        skill->lastOutLineTime = GameDataUtils::getCurDayTotalSeconds();
}

} // namespace tess
