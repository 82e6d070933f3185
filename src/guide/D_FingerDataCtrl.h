#pragma once

#include "framework/Singleton.h"
#include "framework/seams/HintFingers.h"

#include <cstdint>
#include <vector>

namespace tess {

/// Keeps the requests for the hint finger, and the one hint that is shown. Requests wait until the main tutorial is
/// over, and a hint stays until the player follows it. Only the count of followed screen hints is saved.
class D_FingerDataCtrl : public Singleton<D_FingerDataCtrl>, public IHintFingers {
public:
    /// None also while a tutorial step has a finger of its own.
    Click_FingerType CurFingerType() const override;
    void CacheFingerType(Click_FingerType kind) override;
    void ClearFingerType(Click_FingerType kind) override;
    void checkFinger() override;
    bool closeFinger(Click_FingerType kind) override;
    bool CheckProsperity(int id, bool interactable) override;
    bool CheckLevelUp(bool interactable) const override;

private:
    bool isStillUseful(Click_FingerType kind) const;

    std::vector<Click_FingerType> fingerShowLst;
    Click_FingerType curFingerType = Click_FingerType::None;
    int cachCurFingerProsperityInfoId = -1;
    /// No level-up hint is shown before this second of the game clock.
    std::int64_t levelUpFingerTime = 0;
};

} // namespace tess
