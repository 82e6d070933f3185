#pragma once

#include "config/Record.h"
#include "config/rows/KnapsackInfo.h"
#include "economy/save/records/UserBuffInfo.h"

namespace tess {

/// A stack of items of one kind.
struct UserKnapsackInfo {
    Shared<KnapsackInfo> curKnapsackInfo;
    int count = 0;

    UserKnapsackInfo() = default;
    UserKnapsackInfo(Shared<KnapsackInfo> info, int count) : curKnapsackInfo(std::move(info)), count(count) {}

    int id() const { return curKnapsackInfo->id; }
    tess::KnapsackType KnapsackType() const { return static_cast<tess::KnapsackType>(curKnapsackInfo->knapsackType); }

    /// The minutes of earning that one item pays; 1 for an item of another kind.
    int getImmediatelyTime() const;
    // What one item gives; 0 for an item of another kind.
    int getDiamondCount() const;
    int getFishLimitCount() const;
    /// The item's first value, whatever its kind.
    int getMutiply() const;
    /// The buff that using one item now would start, or null.
    Shared<UserBuffInfo> getUserBuffInfo() const;

    TESS_RECORD(UserKnapsackInfo, curKnapsackInfo, count)
};

} // namespace tess
