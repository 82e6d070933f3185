#pragma once

#include "economy/save/records/UserBuffInfo.h"
#include "framework/Singleton.h"

namespace tess {

/// The timed multipliers of all earnings. Buffs that run side by side add up: x2 and x3 give x5.
class D_BuffCtrl : public Singleton<D_BuffCtrl> {
public:
    void Init();
    void stopListening();

    const SharedList<UserBuffInfo>& curUserBuffInfoLst() const;
    /// At least 1.
    const BigInt& CurBuffMutiply() const { return curBuffMutiply; }

    /// Starts a buff, or prolongs the running one of the same id by its duration.
    void AddBuff(const Shared<UserBuffInfo>& info);
    bool RemoveBuff(int buffID);
    /// Recomputes the multiplier, and has both earnings follow.
    void UpdateBuffMutiply();

    /// One second, in which at most one buff expires.
    void onBuffUpdateEvent();

private:
    BigInt curBuffMutiply = 1;
};

} // namespace tess
