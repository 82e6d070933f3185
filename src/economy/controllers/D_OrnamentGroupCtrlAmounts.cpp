/*
 * Works out what slots and unlocks cost and what slots earn, from the position of a group in the
 * list and the factors in its table row. A slot's index continues across groups, so the order of
 * the list matters: the helpers cut it into the groups before or through a given one, then add up
 * slots or multiply factors. SlotEarnings adds the bonuses held by other controllers. Nothing is
 * cached between calls, so each result follows the current state.
 */
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_BuffCtrl.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/BigUnit.h"
#include "economy/money/Growth.h"
#include "economy/money/Numbers.h"
#include "framework/resources/ResourcesMgr.h"

// The prices and earnings of D_OrnamentGroupCtrl.
namespace tess {
namespace {

using Groups = std::span<const Shared<UserOrnamentGroupInfo>>;

// A view, not a copy: it is valid only as long as the list in AllDataMgr is not resized.
Groups allGroups() {
    return AllDataMgr::getInst().curUserOrnamentGroupInfoLst;
}

/// All groups, when none has the id.
Groups groupsBefore(int groupId) {
    // With groups 1, 2 and 3, id 3 gives groups 1 and 2, id 1 gives none, and an unknown id 9
    // gives all three.
    const Groups all = allGroups();
    return {all.begin(), std::ranges::find(all, groupId, &UserOrnamentGroupInfo::id)};
}

Groups groupsThrough(int groupId) {
    // The minimum matters for an unknown id: there the part before is already the whole list, and
    // one more would run past its end.
    return allGroups().first(std::min(groupsBefore(groupId).size() + 1, allGroups().size()));
}

// If the first two groups have 6 and 8 slots, this gives 14 for the third, whose land then has
// index 15.
int slotsBefore(int groupId) {
    int slots = 0;
    for (const auto& group : groupsBefore(groupId))
        slots = saturatedSum(slots, group->maxOrnamentLandCount);
    return slots;
}

float productOf(Groups groups, float OrnamentGroupInfo::*column) {
    // Starts at 1, so an empty range is neutral: the first group has an earning factor of 1.
    float product = 1;
    for (const auto& group : groups)
        product *= *group->curOrnamentGroupInfo.*column;
    return product;
}

BigInt productOf(Groups groups, std::vector<int> OrnamentGroupInfo::*column) {
    BigInt product = 1;
    for (const auto& group : groups)
        product *= BigUnit::fromTable(*group->curOrnamentGroupInfo.*column);
    return product;
}

/// What the earnings of one group's slots share, worked out once for all of them.
class SlotEarnings {
public:
    // Keeps a reference to the row's ornament ids, so the object must not outlive the group. The
    // boost multiplies the buff, the general multiplier and the month card.
    explicit SlotEarnings(const UserOrnamentGroupInfo& group)
        : ornamentIds(group.curOrnamentGroupInfo->OrnamentIdLst), firstIndex(slotsBefore(group.id())),
          // Unlike the price factor, this one loses its decimals.
          groupFactor(wholePart(D_OrnamentGroupCtrl::getInst().getGroupEarningMutiply(group.id()))),
          boost(D_BuffCtrl::getInst().CurBuffMutiply() * data.curSecondEarningMutiply *
                data.curUserMonthCardInfo->CurSecondEarningMutiply()) {}

    BigInt at(int slot) const {
        // The fish bonus applies to the slot's own value, before the boost.
        const BigInt own = AllMathfUtils::getOrnamentGroupEarningValue(saturatedSum(firstIndex, slot)) * groupFactor *
                           typeFactor(slot);
        const BigInt boosted = D_FishDataCtrl::getInst().withFishBonus(own) * boost;
        // The catalogue's ornaments add a percentage last: 1000 with a total of 25 gives 1250.
        // Multiplying before dividing keeps the loss of the whole-number division below one coin.
        return boosted + boosted * D_OrnamentDataCtrl::getInst().totalEarning() / 100;
    }

private:
    BigInt typeFactor(int slot) const {
        if (slot <= UserOrnamentGroupInfo::kLandSlot)
            return 1;
        // Slot 1 is the land, so slot 2 is entry 0 of the ids.
        const OrnamentInfo* row = ResourcesMgr::getInst().ornamentData.find(valueAt(ornamentIds, slot - 2));
        // The keys lie one below the row's type. A missing row or key leaves the factor at 1.
        const auto& factors = data.curOrnamentTypeMutiplyDic;
        return row && factors.contains(row->ornamentType - 1) ? factors.at(row->ornamentType - 1) : 1;
    }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // boost reads it.
    const AllDataMgr& data = AllDataMgr::getInst();
    const std::vector<int>& ornamentIds;
    int firstIndex;
    BigInt groupFactor;
    BigInt boost;
};

} // namespace

float D_OrnamentGroupCtrl::getGroupPriceMutiply(int groupId) const {
    return productOf(groupsThrough(groupId), &OrnamentGroupInfo::priceMutiply);
}

float D_OrnamentGroupCtrl::getGroupEarningMutiply(int groupId) const {
    return productOf(groupsBefore(groupId), &OrnamentGroupInfo::earningMutiply);
}

BigInt D_OrnamentGroupCtrl::getUpgradePriceMut(int groupId) const {
    return productOf(groupsThrough(groupId), &OrnamentGroupInfo::upgrade_MutLst);
}

BigInt D_OrnamentGroupCtrl::getUpgradeEarningMut(int groupId) const {
    return productOf(groupsThrough(groupId), &OrnamentGroupInfo::upgrade_PriceMutLst);
}

BigInt D_OrnamentGroupCtrl::getCurOrnamentGroupOrnamentBuyPrice(int groupId, int index) const {
    // The index over all groups sets the base price: slot 2 after 6 earlier slots is priced as
    // number 8, then multiplied by the group factor.
    return BigUnit::timesFactor(AllMathfUtils::getOrnamentGroupPriceValue(saturatedSum(slotsBefore(groupId), index)),
                                getGroupPriceMutiply(groupId));
}

BigInt D_OrnamentGroupCtrl::getCurOrnamentGroupInfoUnLockPrice(int id) const {
    const auto group = getUserOrnamentGroupInfo(id);
    // A preId of 0 marks a group without a predecessor; testing it avoids logging a miss for a
    // normal case.
    const int preId = group ? group->curOrnamentGroupInfo->preId : 0;
    const auto previous = preId != 0 ? getUserOrnamentGroupInfo(preId) : nullptr;
    if (!previous)
        return 0;

    const BigInt lastSlotPrice = getCurOrnamentGroupOrnamentBuyPrice(preId, previous->maxOrnamentLandCount);
    // Keeps one decimal of the factor in whole-number arithmetic: 200 at 1.5 becomes 200 * 15 / 10
    // = 300.
    BigInt price = lastSlotPrice * wholePart(group->curOrnamentGroupInfo->unLock_PriceMutiply * 10.0F) / 10;
    log::info("当前》》》》  解锁组：{}>>>>>>>>>>>>>>>>  Pre  {}", id, lastSlotPrice.get_str());
    log::info("当前》》》》  解锁组：{}>>>>>>>>>>>>>>>>{}", id, price.get_str());
    log::info("----------------------Index  {}", slotsBefore(id));
    return price;
}

BigInt D_OrnamentGroupCtrl::getCurOrnamentGroupOrnamentEarning(int groupId, int index) const {
    const auto group = getUserOrnamentGroupInfo(groupId);
    return group ? SlotEarnings(*group).at(index) : 0;
}

BigInt D_OrnamentGroupCtrl::getAllOrnamentSecondEarning() const {
    BigInt sum;
    for (const auto& group : allGroups()) {
        const SlotEarnings earnings(*group);
        // A unique id of 0 marks an empty slot.
        for (const auto& [slot, uniqueID] : group->curOrnamentGroupBuyDic)
            if (slot != UserOrnamentGroupInfo::kLandSlot && uniqueID != 0)
                sum += earnings.at(slot);
    }
    return sum;
}

} // namespace tess
