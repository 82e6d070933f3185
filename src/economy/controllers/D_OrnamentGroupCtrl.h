#pragma once

#include "economy/controllers/AdsOffer.h"
#include "economy/save/records/UserLandInfo.h"
#include "economy/save/records/UserOrnamentGroupInfo.h"
#include "economy/save/records/UserOrnamentInfo.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <vector>

namespace tess {

/// The islands: what their slots and levels cost, the coins a second that their ornaments earn, what they pile up for
/// collection, and the free ornament for an ad.
///
/// Slot 1 of a group is its land, the following ones are its ornaments. Prices and earnings grow with a slot's index
/// over all groups, and each group's factors multiply those of the groups before it. The buyer of a slot or an unlock
/// pays through AllDataMgr first, and records it here afterwards.
class D_OrnamentGroupCtrl : public Singleton<D_OrnamentGroupCtrl>, public AdsOffer {
public:
    D_OrnamentGroupCtrl();

    void Init();

    // A miss is logged and gives null.
    Shared<UserOrnamentGroupInfo> getUserOrnamentGroupInfo(int groupId) const;
    Shared<UserOrnamentGroupInfo> getUserOrnamentGroupInfoFromLandID(int landId) const;
    /// Whether every slot of a group is bought.
    bool isOrnamentGroupAllUnLock(int groupId) const;
    /// Whether a group's land is bought.
    bool isUnLockPreOrnament(int groupId) const;

    BigInt getCurOrnamentGroupOrnamentBuyPrice(int groupId, int index) const;
    /// A share of the price of the last slot of the group before; 0 for a group without one.
    BigInt getCurOrnamentGroupInfoUnLockPrice(int id) const;
    /// The coins a second of a slot, with every multiplier in force.
    BigInt getCurOrnamentGroupOrnamentEarning(int groupId, int index) const;
    /// The sum over the bought ornament slots. Lands earn nothing.
    BigInt getAllOrnamentSecondEarning() const;

    // The products of the groups' factors: up to this group, but the earning's only up to the one before.
    float getGroupPriceMutiply(int groupId) const;
    float getGroupEarningMutiply(int groupId) const;
    BigInt getUpgradePriceMut(int groupId) const;
    BigInt getUpgradeEarningMut(int groupId) const;

    /// Pays for 1, 10 or 100 levels of an unlocked group, or for as many as are left.
    bool onOrnamentGroupUpgrade(UserOrnamentGroupInfo& groupInfo, int lv);

    void AddLandInfoLst(const Shared<UserLandInfo>& info, int groupId);
    void AddOrnamentInfoLst(const Shared<UserOrnamentInfo>& info, int groupId, int orderIndex);
    // These raise no event, and the first leaves the slot as it is.
    bool RemoveLandInfoLst(const Shared<UserLandInfo>& info);
    bool RemoveOrnamentInfoLst(const Shared<UserOrnamentInfo>& info, int groupId, int orderIndex);
    /// Replaces the groups' lands and ornaments by those of their layouts. The slots stay as they are.
    void setDefalutPackageOrnamentInfoLst();

    int getHaveOrnamentCount(const std::vector<std::int64_t>& uniqueIDs) const;
    int getHaveLandCount(std::int64_t uniqueID) const;
    std::int64_t CurAllGroupProsperity() const;
    /// The places for fish that the groups' lands give.
    int curAddFishCount() const;

    /// One second of piling up, on every unlocked group that has its land.
    void UpdateCurTotalOrnament();
    // What the unlocked groups have piled up. The collector credits it and then clears it.
    BigInt getCurTotalOrnamentEarning() const;
    int getCurTotalOrnamentDiamond() const;
    void ClearCurTotalOrnamentEarning();
    void ClearCurTotalOrnamentDiamond();
    void ClearOrnamentEarning(UserOrnamentGroupInfo& info);
    void ClearOrnamentDiamond(UserOrnamentGroupInfo& info);
};

} // namespace tess
