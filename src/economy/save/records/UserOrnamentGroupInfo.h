#pragma once

#include "config/BigInt.h"
#include "config/Dictionary.h"
#include "config/Record.h"
#include "config/rows/OrnamentGroupInfo.h"

#include <cstdint>
#include <vector>

namespace tess {

/// The player's progress with an island: its bought slots, its level and what it has piled up.
struct UserOrnamentGroupInfo {
    Shared<OrnamentGroupInfo> curOrnamentGroupInfo;
    Dictionary<int, std::int64_t> curOrnamentGroupBuyDic; ///< Slot, from 1 (the land), to `uniqueID`; 0 is not bought.
    Dictionary<int, int> cacheOrnamentEditorIndexDic;
    std::vector<int> cacheIdLst; ///< Row ids of the bought ornaments, in buying order.
    std::int64_t cacheLandUniqueId = -1;
    std::vector<std::int64_t> cacheOrnamentUniqueId;
    int maxOrnamentLandCount = 0; ///< Slots, the land included.
    bool isUnLock = false;
    bool isGetReward = false;
    BigInt unLock_Price;
    int lv = 1;
    BigInt curEarning; ///< Piled up and not yet collected, as is `curDiamond`.
    int curDiamond = 0;
    BigInt curUpgradeVauleX1;
    BigInt curUpgradeVauleX10;
    BigInt curUpgradeVauleX100;
    // Seconds since the last collection (Total) and since the last step (Single).
    std::int64_t curEarningTotalTime = 0;
    std::int64_t curDiamondTotalTime = 0;
    std::int64_t curEarningSingleTime = 0;
    std::int64_t curDiamondSingleTime = 0;
    // The coins of one step: now, and 1, 10 and 100 levels on.
    BigInt curSingleEarning;
    BigInt curNextSingleEarningX1;
    BigInt curNextSingleEarningX10;
    BigInt curNextSingleEarningX100;
    int maxLv = 800;

    static constexpr int kLandSlot = 1;

    UserOrnamentGroupInfo() = default;
    explicit UserOrnamentGroupInfo(Shared<OrnamentGroupInfo> info);

    int id() const { return curOrnamentGroupInfo->id; }

    /// Bought slots, the land included.
    int curOrnamentLandCount() const;
    bool IsBuyAllOrnament() const { return curOrnamentLandCount() >= maxOrnamentLandCount; }
    bool IsBuyCurOrnamentOrder(int orderIndex) const;
    bool IsUnLockLand() const { return IsBuyCurOrnamentOrder(kLandSlot); }
    /// Whether the land has been bought, so that ornaments can follow.
    bool IsUnLockPreOrnament() const { return cacheLandUniqueId != -1; }
    /// Whether the group before this one, if any, is complete.
    bool IsUnLockPreGroup() const;
    /// Worked out when first asked for, and kept.
    const BigInt& UnLock_Price();

    void AddLandUniqueId(std::int64_t uniqueID);
    void AddOrnamentUniqueId(std::int64_t uniqueID, int orderIndex);
    void RemoveOrnamentUniqueId(std::int64_t uniqueID, int orderIndex);
    void AddCacheIdLst(int ornamentId) { cacheIdLst.push_back(ornamentId); }

    /// Recomputes the level prices and the coins of a step. Follows every change of `lv`.
    void updateCurSingleEarning();
    /// The price of getting from the current level to a later one.
    BigInt getUpgradeValue(int targetLv) const;
    /// The price of that many more levels. Levels past the top count at the top's price.
    BigInt getUpgradeLvValue(int upgradeLv) const { return getUpgradeValue(lv + upgradeLv); }

    /// One second of piling up. Coins stop when their window is full, diamonds never.
    void updateInfo();
    void AddUpgradeEarning();
    void AddUpgradeDiamond();
    /// How full the coins' window is, 0 to 1.
    float curEarningPercent() const;

    // Seconds: the coins' window, a coin step, a diamond step.
    int curMaxUpgradeEarningTime() const;
    int curSingleUpgradeEarningTime() const;
    int curSingelUpgradeDiamondTime() const;
    int curSingleDiamond() const;

    TESS_RECORD(UserOrnamentGroupInfo, curOrnamentGroupInfo, curOrnamentGroupBuyDic, cacheOrnamentEditorIndexDic,
                cacheIdLst, cacheLandUniqueId, cacheOrnamentUniqueId, maxOrnamentLandCount, isUnLock, isGetReward,
                unLock_Price, lv, curEarning, curDiamond, curUpgradeVauleX1, curUpgradeVauleX10, curUpgradeVauleX100,
                curEarningTotalTime, curDiamondTotalTime, curEarningSingleTime, curDiamondSingleTime, curSingleEarning,
                curNextSingleEarningX1, curNextSingleEarningX10, curNextSingleEarningX100, maxLv)
};

} // namespace tess
