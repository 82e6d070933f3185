#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

enum class SkillType { Skill1 = 1, Skill2 = 2, Skill3 = 3 };

/// A timed skill, whose id is its `SkillType`. The lists hold a value for each level.
struct SkillInfo {
    int id = 0;
    std::string name;
    std::string des;
    std::vector<float> skillTimeLst; ///< Minutes.
    std::vector<float> skillValueLst;
    std::vector<float> diamond_cost; ///< The price of leaving that level.
    float skillCdTime = 0;           ///< Minutes.
    int unlock_Water = 0;
    int languageNameId = 0;
    int languageDes1Id = 0;
    int languageDes2Id = 0; ///< A format with one placeholder.

    Shared<SkillInfo> getCopyInfo() const;

    TESS_RECORD(SkillInfo, id, name, des, skillTimeLst, skillValueLst, diamond_cost, skillCdTime, unlock_Water,
                languageNameId, languageDes1Id, languageDes2Id)
};

} // namespace tess
