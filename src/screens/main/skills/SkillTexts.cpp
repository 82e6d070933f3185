/*
 * Turns a skill record into an icon path and the rich-text strings the popouts show. The three
 * text functions differ in text id, figures and markup, and all pass through describe, which gives
 * an empty string for a type outside Skill1 to Skill3. They read curSkillInfo before that check,
 * so it must be set for an unknown type too.
 */
#include "screens/main/skills/SkillTexts.h"

#include "economy/save/records/UserSkillInfo.h"
#include "framework/language/LanguageMgr.h"

namespace tess::SkillTexts {
namespace {

constexpr int kEffectText = 4111;
constexpr int kFirstSummaryText = 4118;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr float kPercent = 100;

bool isKnown(const UserSkillInfo& skill) {
    return skill.skillType() >= SkillType::Skill1 && skill.skillType() <= SkillType::Skill3;
}

/// Fills a text with the figures that matter for this skill, each put into the markup.
std::string describe(const UserSkillInfo& skill, int textId, std::int64_t seconds, float value,
                     fmt::format_string<std::string> markup) {
    if (!isKnown(skill))
        return {};
    // Skill3 holds a fraction and shows a percentage: 0.25 becomes 25, which {:g} prints without
    // trailing zeros.
    const float shown = skill.skillType() == SkillType::Skill3 ? value * kPercent : value;
    const std::string strength = fmt::format(markup, fmt::format("{:g}", shown));
    if (skill.skillType() == SkillType::Skill2)
        return localised(textId, strength);
    // Whole minutes, rounded down: 90 seconds read as 1.
    return localised(textId, fmt::format(markup, std::to_string(seconds / kSecondsPerMinute)), strength);
}

} // namespace

std::string iconPath(const UserSkillInfo& skill) {
    return isKnown(skill) ? fmt::format("Icon/Skill/jineng_{}ankangyu", skill.curSkillInfo->id) : std::string();
}

std::string summary(const UserSkillInfo& skill) {
    // Text ids follow the skill ids, which count from 1: id 3 gives 4118 + 3 - 1 = 4120.
    const int textId = kFirstSummaryText + skill.curSkillInfo->id - 1;
    const std::string text = describe(skill, textId, skill.EffectTime(), skill.EffectValue(), "{}");
    // The '#' parts the two lines. Without one, substr takes the whole text and no second line is
    // added.
    const std::size_t split = text.find('#');
    std::string lines = fmt::format("<color=white>{}: </color>{}", localised(kEffectText), text.substr(0, split));
    if (split != std::string::npos)
        lines += fmt::format("\n<color=white>{}</color>", text.substr(split + 1));
    return lines;
}

std::string currentEffect(const UserSkillInfo& skill) {
    return describe(skill, skill.curSkillInfo->languageDes2Id, skill.EffectTime(), skill.EffectValue(),
                    "<color=green><size=40>{}</size></color>");
}

std::string nextEffect(const UserSkillInfo& skill) {
    return describe(skill, skill.curSkillInfo->languageDes2Id, skill.NextEffectTime(), skill.NextEffectValue(),
                    "<color=red><size=40>{}</size></color>");
}

} // namespace tess::SkillTexts
