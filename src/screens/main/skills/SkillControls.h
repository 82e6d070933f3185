#pragma once

#include <cstdint>
#include <functional>

namespace tess {

class Object;
struct UserSkillInfo;

/// What the skill bar and the skill popout do alike: use a skill, count it down, and recharge them all for an ad.
namespace SkillControls {

struct Countdown {
    /// Never negative.
    std::int64_t secondsLeft = 0;
    /// How much of the icon lies in shade, from 0 to 1.
    float shade = 0;
};

/// The shade grows while the skill acts, and clears over its cooldown.
Countdown countdownOf(const UserSkillInfo& skill);
Countdown countdownToAd();

/// Uses a skill, with its sound, task progress and report. One that is not ready only clicks, and gives false.
bool release(UserSkillInfo& skill);

/// Plays the ad, unless every skill is locked. If it is watched while `owner` lives, all skills become ready and
/// `onRecharged` runs. The caller minds the wait between two ads.
void rechargeForAd(Object& owner, std::function<void()> onRecharged);

} // namespace SkillControls
} // namespace tess
