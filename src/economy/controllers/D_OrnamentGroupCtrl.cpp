/*
 * Books the groups' lands, ornaments and levels, and the coins and diamonds they pile up. The
 * class adds no fields: the groups and the two package lists live in AllDataMgr, and the methods
 * change them in place. Adding an item writes both the package list and the group's slot, then
 * raises the events that tell others. Init needs the groups to be loaded, as it works out their
 * earnings; it also hooks up the per-second update that fills the amounts which the sum and clear
 * methods read and reset.
 */
#include "economy/controllers/D_OrnamentGroupCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/Lists.h"
#include "economy/UserOrnamentGroupEditorData.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/Numbers.h"
#include "platform/Log.h"

namespace tess {
namespace {

AllDataMgr& data() {
    return AllDataMgr::getInst();
}

const SharedList<UserOrnamentGroupInfo>& groups() {
    return data().curUserOrnamentGroupInfoLst;
}

// The member pointer picks the column to compare, so one search serves both group ids and land
// ids.
Shared<UserOrnamentGroupInfo> groupWith(int OrnamentGroupInfo::*column, int value) {
    return firstOf(groups(), [&](const auto& group) { return *group.curOrnamentGroupInfo.*column == value; });
}

// Hands its argument back, so a lookup can be wrapped in it and the caller still has to test for
// null.
Shared<UserOrnamentGroupInfo> loggingAMiss(Shared<UserOrnamentGroupInfo> group) {
    if (!group)
        log::warning("?>>>>>>>>>>>>>>>> 找不到此摆件组！！！！");
    return group;
}

// The list is const but the groups behind its pointers are not, so an action may change the group
// it is given.
template <class Action>
void forEachUnlocked(Action action) {
    for (const auto& group : groups())
        if (group->isUnLock)
            action(*group);
}

} // namespace

D_OrnamentGroupCtrl::D_OrnamentGroupCtrl()
    : AdsOffer("摆件", AllMathfUtils::OrnamentGroup_AdsShowTime, AllMathfUtils::OrnamentGroup_AdsCanelTime) {}

void D_OrnamentGroupCtrl::Init() {
    EventManager& bus = listenAfresh(this);
    bus.StartListening(EventConst::onGameFixedSecondUpdateEvent, this, &D_OrnamentGroupCtrl::UpdateCurTotalOrnament);
    bus.StartListening(EventConst::onGameFixedSecondUpdateEvent, this, &AdsOffer::updateAdsCreateEvent);
    // The earning is derived from the group's state, so it is worked out here once and again after
    // each upgrade.
    for (const auto& group : groups())
        group->updateCurSingleEarning();
}

Shared<UserOrnamentGroupInfo> D_OrnamentGroupCtrl::getUserOrnamentGroupInfo(int groupId) const {
    return loggingAMiss(groupWith(&OrnamentGroupInfo::id, groupId));
}

Shared<UserOrnamentGroupInfo> D_OrnamentGroupCtrl::getUserOrnamentGroupInfoFromLandID(int landId) const {
    return loggingAMiss(groupWith(&OrnamentGroupInfo::LandId, landId));
}

// Searches directly, so an unknown id gives false without a log line, unlike the lookups above.
bool D_OrnamentGroupCtrl::isOrnamentGroupAllUnLock(int groupId) const {
    const auto group = groupWith(&OrnamentGroupInfo::id, groupId);
    return group && group->IsBuyAllOrnament();
}

bool D_OrnamentGroupCtrl::isUnLockPreOrnament(int groupId) const {
    const auto group = getUserOrnamentGroupInfo(groupId);
    return group && group->IsUnLockPreOrnament();
}

bool D_OrnamentGroupCtrl::onOrnamentGroupUpgrade(UserOrnamentGroupInfo& groupInfo, int lv) {
    // The record already holds a price for each step. Any other step gets price 0, which the check
    // below refuses.
    const BigInt price = lv == 1     ? groupInfo.curUpgradeVauleX1
                         : lv == 10  ? groupInfo.curUpgradeVauleX10
                         : lv == 100 ? groupInfo.curUpgradeVauleX100
                                     : 0;
    // ConsumeEarning must stay last: it takes the coins, and the short circuit keeps it from
    // running when an earlier condition has already refused the upgrade.
    if (!groupInfo.isUnLock || groupInfo.lv >= groupInfo.maxLv || price == 0 || !data().ConsumeEarning(price))
        return false;
    // Caps the level at the maximum: from level 95 of 100, a step of 10 gives 100, not 105. The
    // earning is recomputed only after the level has changed.
    groupInfo.lv = std::min(saturatedSum(groupInfo.lv, lv), groupInfo.maxLv);
    groupInfo.updateCurSingleEarning();
    return true;
}

// The land joins the package list even if the group is not found; then only the slot is left
// unwritten. The info must not be null.
void D_OrnamentGroupCtrl::AddLandInfoLst(const Shared<UserLandInfo>& info, int groupId) {
    data().curPackageUserLandInfoLst.push_back(info);
    if (const auto group = getUserOrnamentGroupInfo(groupId))
        group->AddLandUniqueId(info->uniqueID);
    announce(EventConst::onProsperityUpdateEvent);
}

// An ornament changes both the earning per second and the prosperity, hence two events, where a
// land needs only the second. The slot stores the unique id, but the cache list takes the row id.
void D_OrnamentGroupCtrl::AddOrnamentInfoLst(const Shared<UserOrnamentInfo>& info, int groupId, int orderIndex) {
    data().curPackageUserOrnamentInfoLst.push_back(info);
    if (const auto group = getUserOrnamentGroupInfo(groupId)) {
        group->AddOrnamentUniqueId(info->uniqueID, orderIndex);
        group->AddCacheIdLst(info->row().id);
    }
    announce(EventConst::onScendEarningUpdateEvent);
    announce(EventConst::onProsperityUpdateEvent);
}

bool D_OrnamentGroupCtrl::RemoveLandInfoLst(const Shared<UserLandInfo>& info) {
    return removeFirst(data().curPackageUserLandInfoLst, info);
}

bool D_OrnamentGroupCtrl::RemoveOrnamentInfoLst(const Shared<UserOrnamentInfo>& info, int groupId, int orderIndex) {
    // Copied before the removal, because info may refer to the very list element that is about to
    // be erased.
    const std::int64_t uniqueID = info->uniqueID;
    if (!removeFirst(data().curPackageUserOrnamentInfoLst, info))
        return false;
    // Reached only if the ornament was in the list, so a failed removal leaves the slot untouched.
    if (const auto group = getUserOrnamentGroupInfo(groupId))
        group->RemoveOrnamentUniqueId(uniqueID, orderIndex);
    return true;
}

void D_OrnamentGroupCtrl::setDefalutPackageOrnamentInfoLst() {
    // Both lists are emptied before any layout is loaded, so a group without a layout ends up with
    // no entries in them.
    data().curPackageUserLandInfoLst.clear();
    data().curPackageUserOrnamentInfoLst.clear();
    for (const auto& group : groups()) {
        if (const auto layout = UserOrnamentGroupEditorData::load(group->curOrnamentGroupInfo->editorDataId)) {
            data().curPackageUserLandInfoLst.push_back(layout->userLandInfo->getCopyInfo());
            std::ranges::copy(layout->getCopyUserOrnamentInfo(),
                              std::back_inserter(data().curPackageUserOrnamentInfoLst));
        }
    }
}

int D_OrnamentGroupCtrl::getHaveOrnamentCount(const std::vector<std::int64_t>& uniqueIDs) const {
    int matches = 0;
    // An id that is passed twice counts twice: with ornaments 5 and 7 owned, the ids 5, 5 and 9
    // give 2.
    for (const auto& ornament : data().curPackageUserOrnamentInfoLst)
        matches += static_cast<int>(std::ranges::count(uniqueIDs, ornament->uniqueID));
    return matches;
}

int D_OrnamentGroupCtrl::getHaveLandCount(std::int64_t uniqueID) const {
    return countOf(data().curPackageUserLandInfoLst, [&](const auto& land) { return land.uniqueID == uniqueID; });
}

std::int64_t D_OrnamentGroupCtrl::CurAllGroupProsperity() const {
    return sumOf(data().curPackageUserLandInfoLst, &LandInfo::prosperity) +
           sumOf(data().curPackageUserOrnamentInfoLst, &OrnamentInfo::prosperity);
}

int D_OrnamentGroupCtrl::curAddFishCount() const {
    // The sum is narrowed to int by clamping, so a huge total stays at the limit instead of
    // wrapping.
    return saturated(sumOf(data().curPackageUserLandInfoLst, &LandInfo::provide_FishCount));
}

void D_OrnamentGroupCtrl::UpdateCurTotalOrnament() {
    forEachUnlocked([](UserOrnamentGroupInfo& group) {
        if (group.IsUnLockLand())
            group.updateInfo();
    });
}

BigInt D_OrnamentGroupCtrl::getCurTotalOrnamentEarning() const {
    BigInt coins;
    forEachUnlocked([&](const UserOrnamentGroupInfo& group) { coins += group.curEarning; });
    return coins;
}

int D_OrnamentGroupCtrl::getCurTotalOrnamentDiamond() const {
    int diamonds = 0;
    // Diamonds are an int and stop at its limit; the coins above are a BigInt and need no such
    // cap.
    forEachUnlocked([&](const UserOrnamentGroupInfo& group) { diamonds = saturatedSum(diamonds, group.curDiamond); });
    return diamonds;
}

void D_OrnamentGroupCtrl::ClearCurTotalOrnamentEarning() {
    forEachUnlocked([this](UserOrnamentGroupInfo& group) { ClearOrnamentEarning(group); });
}

void D_OrnamentGroupCtrl::ClearCurTotalOrnamentDiamond() {
    forEachUnlocked([this](UserOrnamentGroupInfo& group) { ClearOrnamentDiamond(group); });
}

void D_OrnamentGroupCtrl::ClearOrnamentEarning(UserOrnamentGroupInfo& info) {
    // The time counters go back to zero with the amount, so piling up starts afresh. The diamonds
    // have their own counters and are not affected.
    info.curEarning = 0;
    info.curEarningTotalTime = 0;
    info.curEarningSingleTime = 0;
}

void D_OrnamentGroupCtrl::ClearOrnamentDiamond(UserOrnamentGroupInfo& info) {
    info.curDiamond = 0;
    info.curDiamondTotalTime = 0;
    info.curDiamondSingleTime = 0;
}

} // namespace tess
