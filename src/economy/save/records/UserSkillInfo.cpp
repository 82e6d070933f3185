/*
 * Runs a skill's cycle of effect and cooldown and looks up its figures by level. `ReleaseSkill`
 * fixes the end times from the level at that moment, `EndSkill` moves on to the cooldown, and
 * `EndCD` clears the times.
 */
#include "economy/save/records/UserSkillInfo.h"

#include "economy/AllDataMgr.h"
#include "economy/money/Numbers.h"
#include "framework/utils/GameDataUtils.h"

#include <cmath>

namespace tess {
namespace {

/// Rounds to milliseconds first, so that a float just short of 0.7 minutes still makes 42 seconds.
std::int64_t secondsOf(float minutes) {
    return std::llround(static_cast<double>(minutes) * 60'000) / 1000;
}

} // namespace

std::int64_t UserSkillInfo::EndCDTime() const {
    const int tenths = truncated(AllDataMgr::getInst().curUserMonthCardInfo->CurSkillCDTimeMutiply() * 10.0F);
    // Only the cooldown part shrinks, not the effect before it. With ends at 100 and 400 and a
    // factor of 8 tenths, the result is 100 + 300 * 8 / 10 = 340.
    return endSkillTime + (endCDTime - endSkillTime) * tenths / 10;
}

void UserSkillInfo::ReleaseSkill() {
    state = SkillState::Release;
    startSkillTime = GameDataUtils::getCurDayTotalSeconds();
    // Each end builds on the time set just before it, so these lines must keep their order.
    endSkillTime = startSkillTime + EffectTime();
    endCDTime = endSkillTime + CDTime();
}

void UserSkillInfo::EndCD() {
    state = SkillState::None;
    startSkillTime = 0;
    endSkillTime = 0;
    endCDTime = 0;
}

void UserSkillInfo::UpgradeLv(int levels) {
    lv = std::min(saturatedSum(lv, levels), kMaxLv);
}

float UserSkillInfo::EffectValue() const {
    // Levels count from 1 and the list from 0, so `lv - 1` is the current level and `lv` the next.
    return valueAt(curSkillInfo->skillValueLst, lv - 1, 1);
}

float UserSkillInfo::NextEffectValue() const {
    return valueAt(curSkillInfo->skillValueLst, lv, 1);
}

std::int64_t UserSkillInfo::EffectTime() const {
    return secondsOf(valueAt(curSkillInfo->skillTimeLst, lv - 1));
}

std::int64_t UserSkillInfo::NextEffectTime() const {
    return secondsOf(valueAt(curSkillInfo->skillTimeLst, lv));
}

std::int64_t UserSkillInfo::CDTime() const {
    return secondsOf(curSkillInfo->skillCdTime);
}

int UserSkillInfo::Diamond_cost() const {
    return truncated(valueAt(curSkillInfo->diamond_cost, lv - 1));
}

} // namespace tess
