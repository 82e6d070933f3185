/*
 * Tracks one island's purchases, level prices and piled-up income. Buying records each `uniqueID`
 * twice, in a cache member and in the slot dictionary, and the bought-slot queries read the
 * dictionary. `updateCurSingleEarning` turns `lv` into stored prices and coin steps, and the
 * once-a-second `updateInfo` pays out the stored step, so a level change has no effect on income
 * until the former has run. Multipliers and the state of other groups come from
 * `D_OrnamentGroupCtrl`.
 */
#include "economy/save/records/UserOrnamentGroupInfo.h"

#include "economy/Lists.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/Numbers.h"

namespace tess {
namespace {

/// The tutorial has the player buy this group's first level with a single coin.
constexpr int kTutorialGroupId = 1001;

} // namespace

// The initializers read the member, since `info` has been moved from by then. That relies on
// `curOrnamentGroupInfo` being declared first.
UserOrnamentGroupInfo::UserOrnamentGroupInfo(Shared<OrnamentGroupInfo> info)
    : curOrnamentGroupInfo(std::move(info)),
      maxOrnamentLandCount(static_cast<int>(curOrnamentGroupInfo->OrnamentIdLst.size()) + 1),
      isUnLock(curOrnamentGroupInfo->preId == 0) {
    // Every slot gets an entry at once: three ornaments give a count of 4, with slot 1 for the
    // land and 2 to 4 for the ornaments.
    for (int slot = kLandSlot; slot <= maxOrnamentLandCount; ++slot)
        curOrnamentGroupBuyDic[slot] = 0;
}

int UserOrnamentGroupInfo::curOrnamentLandCount() const {
    return static_cast<int>(std::ranges::count_if(curOrnamentGroupBuyDic, [](auto slot) { return slot.second != 0; }));
}

bool UserOrnamentGroupInfo::IsBuyCurOrnamentOrder(int orderIndex) const {
    const auto slot = curOrnamentGroupBuyDic.find(orderIndex);
    return slot != curOrnamentGroupBuyDic.end() && slot->second != 0;
}

bool UserOrnamentGroupInfo::IsUnLockPreGroup() const {
    const int preId = curOrnamentGroupInfo->preId;
    return preId == 0 || D_OrnamentGroupCtrl::getInst().isOrnamentGroupAllUnLock(preId);
}

const BigInt& UserOrnamentGroupInfo::UnLock_Price() {
    // Zero doubles as "not worked out yet", so a price that really is zero is asked for again on
    // each call.
    if (unLock_Price == 0)
        unLock_Price = D_OrnamentGroupCtrl::getInst().getCurOrnamentGroupInfoUnLockPrice(id());
    return unLock_Price;
}

void UserOrnamentGroupInfo::AddLandUniqueId(std::int64_t uniqueID) {
    cacheLandUniqueId = uniqueID;
    curOrnamentGroupBuyDic[kLandSlot] = uniqueID;
}

void UserOrnamentGroupInfo::AddOrnamentUniqueId(std::int64_t uniqueID, int orderIndex) {
    cacheOrnamentUniqueId.push_back(uniqueID);
    curOrnamentGroupBuyDic[orderIndex] = uniqueID;
}

void UserOrnamentGroupInfo::RemoveOrnamentUniqueId(std::int64_t uniqueID, int orderIndex) {
    removeFirst(cacheOrnamentUniqueId, uniqueID);
    // The slot's entry stays and only its value goes back to 0, which the counting and the lookup
    // both read as not bought.
    curOrnamentGroupBuyDic[orderIndex] = 0;
}

void UserOrnamentGroupInfo::updateCurSingleEarning() {
    const D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    // Caps the level at `maxLv`: from 795 with a top of 800, both 10 and 100 levels on mean 800.
    const auto after = [this](int levels) { return std::min(saturatedSum(lv, levels), maxLv); };

    const BigInt earningFactor = groups.getUpgradeEarningMut(id());
    curSingleEarning = AllMathfUtils::getUpgradeOrnamentGroupEarning(lv) * earningFactor;
    curNextSingleEarningX1 = AllMathfUtils::getUpgradeOrnamentGroupEarning(after(1)) * earningFactor;
    curNextSingleEarningX10 = AllMathfUtils::getUpgradeOrnamentGroupEarning(after(10)) * earningFactor;
    curNextSingleEarningX100 = AllMathfUtils::getUpgradeOrnamentGroupEarning(after(100)) * earningFactor;

    curUpgradeVauleX1 = id() == kTutorialGroupId && lv == 1 ? 1 : getUpgradeValue(saturatedSum(lv, 1));
    // Near the top these cover only the levels that remain: at 795 of 800 the X10 price adds up
    // levels 795 to 799.
    curUpgradeVauleX10 = getUpgradeValue(after(10));
    curUpgradeVauleX100 = getUpgradeValue(after(100));
}

BigInt UserOrnamentGroupInfo::getUpgradeValue(int targetLv) const {
    BigInt sum;
    // The target level itself is not charged: going from 3 to 5 adds the prices of levels 3 and 4.
    // A target at or below `lv` leaves the sum empty.
    for (int level = lv; level < targetLv; ++level)
        sum += AllMathfUtils::getUpgradeOrnamentGroupPrice(level);
    return sum * D_OrnamentGroupCtrl::getInst().getUpgradePriceMut(id());
}

void UserOrnamentGroupInfo::updateInfo() {
    ++curEarningTotalTime;
    ++curDiamondTotalTime;
    ++curEarningSingleTime;
    ++curDiamondSingleTime;
    // The window is tested after the increment and strictly, so with a window of 10 and a step of
    // 5, second 5 pays and second 10 does not.
    if (curEarningTotalTime < curMaxUpgradeEarningTime() && curEarningSingleTime >= curSingleUpgradeEarningTime())
        AddUpgradeEarning();
    if (curDiamondSingleTime >= curSingelUpgradeDiamondTime())
        AddUpgradeDiamond();
}

void UserOrnamentGroupInfo::AddUpgradeEarning() {
    curEarningSingleTime = 0;
    curEarning += curSingleEarning;
}

void UserOrnamentGroupInfo::AddUpgradeDiamond() {
    curDiamondSingleTime = 0;
    curDiamond = saturatedSum(curDiamond, curSingleDiamond());
}

float UserOrnamentGroupInfo::curEarningPercent() const {
    const int window = curMaxUpgradeEarningTime();
    // A window of 0 counts as full here, which also keeps the division from ever seeing a zero
    // divisor.
    return curEarningTotalTime >= window ? 1 : static_cast<float>(curEarningTotalTime) / static_cast<float>(window);
}

int UserOrnamentGroupInfo::curMaxUpgradeEarningTime() const {
    return valueAt(curOrnamentGroupInfo->upgrade_EarningLst, 0);
}

int UserOrnamentGroupInfo::curSingleUpgradeEarningTime() const {
    return valueAt(curOrnamentGroupInfo->upgrade_EarningLst, 1);
}

int UserOrnamentGroupInfo::curSingelUpgradeDiamondTime() const {
    return valueAt(curOrnamentGroupInfo->upgrade_DiamondLst, 0);
}

int UserOrnamentGroupInfo::curSingleDiamond() const {
    return valueAt(curOrnamentGroupInfo->upgrade_DiamondLst, 1);
}

} // namespace tess
