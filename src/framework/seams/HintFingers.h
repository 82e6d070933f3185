#pragma once

#include "framework/seams/Seam.h"

namespace tess {

/// What a hint finger points at. The higher value is shown first.
enum class Click_FingerType { None = -1, Prosperity = 1, LevelUp = 2, Screen = 3, Activity = 30 };

/// The requests for the finger that suggests one action at a time after the tutorial. Unplugged, none is shown.
class IHintFingers {
public:
    virtual ~IHintFingers() = default;

    virtual Click_FingerType CurFingerType() const { return Click_FingerType::None; }

    /// Asks for a hint, unless it is pending or shown already.
    virtual void CacheFingerType(Click_FingerType /*kind*/) {}

    /// Withdraws a pending request.
    virtual void ClearFingerType(Click_FingerType /*kind*/) {}

    /// Shows the most urgent pending hint, when none is shown.
    virtual void checkFinger() {}

    /// Ends a hint that the player has followed. False when it is not the one shown.
    virtual bool closeFinger(Click_FingerType /*kind*/) { return false; }

    /// Asks for the prosperity hint if this stage's reward deserves one, and says whether it did.
    virtual bool CheckProsperity(int /*id*/, bool /*interactable*/) { return false; }

    /// Whether the level-up hint may be asked for now.
    virtual bool CheckLevelUp(bool /*interactable*/) const { return false; }
};

inline IHintFingers& hintFingers() {
    return plugged<IHintFingers>();
}

} // namespace tess
