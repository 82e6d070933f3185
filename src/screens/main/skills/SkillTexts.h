#pragma once

#include <string>

namespace tess {

struct UserSkillInfo;

/// How the popouts picture and describe a skill.
namespace SkillTexts {

/// Empty for a skill that has none.
std::string iconPath(const UserSkillInfo& skill);

/// What the skill does now, on two lines.
std::string summary(const UserSkillInfo& skill);

/// What it does at this level and at the next, with the figures picked out.
std::string currentEffect(const UserSkillInfo& skill);
std::string nextEffect(const UserSkillInfo& skill);

} // namespace SkillTexts
} // namespace tess
