#include "economy/save/ArchiveCheck.h"

#include "config/Members.h"
#include "economy/money/Numbers.h"
#include "economy/save/Archive.h"

namespace tess {
namespace {

/// Walks a graph of records and remembers the first member that the game could not do with.
class Inspection {
public:
    std::optional<std::string> missing;

    template <class T>
    void inspect(std::string_view, const T&) {}

    template <class T>
    void inspect(std::string_view name, const std::vector<T>& list) {
        for (const T& element : list)
            inspect(name, element);
    }

    template <class K, class V>
    void inspect(std::string_view name, const Dictionary<K, V>& dictionary) {
        for (const auto& entry : dictionary)
            inspect(name, entry.second);
    }

    template <class T>
    void inspect(std::string_view name, const Shared<T>& record) {
        if (record)
            inspectRecord(*record);
        else
            require(name == "curFirstUserLandInfo" || name == "curUserTB_LandInfo", name);
    }

    template <class T>
    void inspectRecord(const T& record) {
        forEachMember(record, [this](std::string_view name, const auto& member) { this->inspect(name, member); });
        if (!missing)
            applyRules(record);
    }

private:
    void require(bool holds, std::string_view what) {
        if (!holds && !missing)
            missing = what;
    }

    /// A cell [number, unit] is raised to its power at every start, which for a damaged unit would take all memory.
    void requireAmount(const std::vector<int>& cell, std::string_view what) {
        constexpr int kLargestUnit = 1000;
        require(valueAt(cell, 1) <= kLargestUnit, what);
    }

    // What the rules of the game take for granted, beyond records being there.
    template <class T>
    void applyRules(const T&) {}

    void applyRules(const Archive& archive) {
        for (const SkillType skill : {SkillType::Skill1, SkillType::Skill2, SkillType::Skill3}) {
            const auto isThatSkill = [skill](const auto& owned) {
                return owned->curSkillInfo->id == static_cast<int>(skill);
            };
            require(std::ranges::any_of(archive.curUSerSkillInfoLst, isThatSkill), "one of the three skills");
        }
        require(!archive.curUserProsperityInfoLst.empty(), "the prosperity stages");
        require(!archive.curUserOrnamentGroupInfoLst.empty(), "the ornament groups");
    }

    void applyRules(const UserTreasureBoxInfo& box) {
        require(box.state == TreasureBoxState::None || box.curUserTB_LandInfo, "the treasure box's land");
    }

    void applyRules(const OrnamentGroupInfo& row) {
        requireAmount(row.upgrade_MutLst, "a group's level price");
        requireAmount(row.upgrade_PriceMutLst, "a group's level earning");
    }

    void applyRules(const UserSkillInfo& skill) { require(skill.lv >= 1, "a skill's level"); }
    void applyRules(const UserWaterInfo& water) { require(water.waterLv >= 1, "the water level"); }
    void applyRules(const UserOrnamentGroupInfo& group) { require(group.lv >= 1, "a group's level"); }
    void applyRules(const LandInfo& row) { requireAmount(row.baseNum, "a land's price"); }
    void applyRules(const OrnamentInfo& row) { requireAmount(row.buyBaseValue, "an ornament's price"); }
    void applyRules(const ProsperityInfo& row) { require(row.rewardID_Count.size() >= 2, "a stage's reward"); }
};

} // namespace

std::optional<std::string> findMissingRecord(const Archive& archive) {
    // Nothing is taken from the archive of a player who has never played.
    if (archive.loginNum == 1)
        return std::nullopt;
    Inspection inspection;
    inspection.inspectRecord(archive);
    return inspection.missing;
}

} // namespace tess
