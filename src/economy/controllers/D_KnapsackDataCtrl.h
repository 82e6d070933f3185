#pragma once

#include "economy/save/records/UserKnapsackInfo.h"
#include "framework/Singleton.h"

namespace tess {

/// The items that the player keeps: a stack for each id, in the order of their arrival. AllRewardMgr applies them.
class D_KnapsackDataCtrl : public Singleton<D_KnapsackDataCtrl> {
public:
    /// Stores items and marks them as new.
    void AddKnapsack(const Shared<UserKnapsackInfo>& info);
    /// Takes items out, at most the whole stack, and their mark off; false when there is no stack.
    bool RemoveKnapsack(int id, int count);
    /// RemoveKnapsack, for items that are about to be applied.
    bool UseKnapsack(int id, int count);

    /// Null when there is no stack.
    Shared<UserKnapsackInfo> getUserKnapsackInfo(int id) const;
    bool haveRedPointKnapsack() const;
};

} // namespace tess
