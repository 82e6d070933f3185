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

    TESS_RECORD(UserSkillInfo, curSkillInfo, lv, isUnlock, state, lastOutLineTime, startSkillTime, endSkillTime,
                endCDTime)
};

} // namespace tess
