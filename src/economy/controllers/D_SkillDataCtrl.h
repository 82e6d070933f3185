#pragma once

#include "config/BigInt.h"
#include "economy/save/records/UserSkillInfo.h"
#include "framework/Singleton.h"

namespace tess {

/// The three timed skills: ready, released, cooling down. Their times are on the game clock, so they also run out while
/// the game is closed. The third skill's multiplier is applied here; the screens carry out the other two.
class D_SkillDataCtrl : public Singleton<D_SkillDataCtrl> {
public:
    /// Minutes between two resets by ad.
    static constexpr int adsSkillCD_Time = 15;

    void Init();
    void stopListening();
    void updateAllNumAction() { updateCurSkill3ClickMutiply(); }
    /// Recomputes the tap multiplier, and has the tap earning follow.
    void updateCurSkill3ClickMutiply();

    /// Null for a skill that the save lacks.
    Shared<UserSkillInfo> getUserSkillInfo(SkillType type) const;
    const BigInt& CurSkill3ClickMutiply() const { return curSkill3ClickMutiply; }
    bool isUnLockOnceSkill() const;
    /// Whether the water is high enough for a skill that is still locked.
    bool activeDianEvent() const;

    /// Starts a skill and shows its toast; false unless it is ready. Whether it is unlocked is the caller's to check.
    bool ReleaseSkill(UserSkillInfo& info);
    /// Without payment: see AllDataMgr::UpgradeSkillLv.
    void UpgradeSkillLv(UserSkillInfo& info, int lv) { info.UpgradeLv(lv); }
    /// Makes every skill ready, cutting running ones short, and starts the wait for the next reset.
    void ResetAllSkill();
    void saveLastOutLineTime();

    /// One second.
    void onSkillStateUpdateEvent();

private:
    void onSkillEndEvent(SkillType type);

    BigInt curSkill3ClickMutiply = 1;
};

} // namespace tess
