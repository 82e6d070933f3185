#pragma once

#include "config/Record.h"
#include "config/rows/SkillInfo.h"

#include <cstdint>

namespace tess {

/// Ready, running, or cooling down.
enum class SkillState { None = 0, Release = 1, CD = 2 };

/// The player's progress with a skill. Times are seconds of the game clock.
struct UserSkillInfo {
    Shared<SkillInfo> curSkillInfo;
    int lv = 1;
    bool isUnlock = false;
    SkillState state = SkillState::None;
    std::int64_t lastOutLineTime = 0;
    std::int64_t startSkillTime = 0;
    std::int64_t endSkillTime = 0;
    std::int64_t endCDTime = 0; ///< Before the month card's reduction.

    static constexpr int kMaxLv = 10;

    UserSkillInfo() = default;
    explicit UserSkillInfo(Shared<SkillInfo> info) : curSkillInfo(std::move(info)) {}

    SkillType skillType() const { return static_cast<SkillType>(curSkillInfo->id); }

    // At this level and the next. Past the row's lists a value is 1, a time and a cost 0. Times are seconds.
    float EffectValue() const;
    float NextEffectValue() const;
    std::int64_t EffectTime() const;
    std::int64_t NextEffectTime() const;
    std::int64_t CDTime() const;
    /// The price of the next level.
    int Diamond_cost() const;

    /// When the cooldown really ends: a month card shortens it, even while it runs.
    std::int64_t EndCDTime() const;

    void UpgradeLv(int levels);
    void ReleaseSkill();
    void EndSkill() { state = SkillState::CD; }
    void EndCD();

    TESS_RECORD(UserSkillInfo, curSkillInfo, lv, isUnlock, state, lastOutLineTime, startSkillTime, endSkillTime,
                endCDTime)
};

} // namespace tess
