/*
 * Sends the analytics event that belongs to a skill, chosen by its type from a table with one
 * entry for each of the three skills, in the order of their types.
 */
#pragma once

#include "config/rows/SkillInfo.h"
#include "framework/seams/D_DataPointCtrl.h"

#include <array>

/// The analytics events of which each skill has its own.
namespace tess::SkillReports {

using Names = std::array<DataPointMgr::Name, 3>;

inline constexpr Names kUnlock{DataPointMgr::Skill_1_Unlock, DataPointMgr::Skill_2_Unlock,
                               DataPointMgr::Skill_3_Unlock};
inline constexpr Names kUse{DataPointMgr::Use_skill_1_Cilck, DataPointMgr::Use_skill_2_Cilck,
                            DataPointMgr::Use_skill_3_Cilck};
inline constexpr Names kUpgrade{DataPointMgr::Upgrade_skill_1_Cilck, DataPointMgr::Upgrade_skill_2_Cilck,
                                DataPointMgr::Upgrade_skill_3_Cilck};

inline void send(const Names& names, SkillType skill) {
    // Types count from 1, so type 3 reads entry 2. Type 0 wraps round to a huge unsigned number
    // and type 4 gives 3; both fail this one comparison, and nothing is sent.
    if (const std::size_t index = static_cast<std::size_t>(skill) - 1; index < names.size())
        D_DataPointCtrl::getInst().sendMessage(names.at(index));
}

} // namespace tess::SkillReports
