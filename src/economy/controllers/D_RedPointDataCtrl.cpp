/*
 * Manages two kinds of dots. Album and knapsack dots are id lists in the saved record, edited in
 * place. Group dots are flags in a list built by InitOrnamentGroupRedInfo, which stores each slot
 * with its price; refreshes then only compare that price with the coins. The group list must
 * therefore be built after the groups are loaded, and again if they are replaced.
 */
#include "economy/controllers/D_RedPointDataCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Lists.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"

namespace tess {
namespace {

UserRedPointInfo& marks() {
    return *AllDataMgr::getInst().curUserRedPointInfo;
}

/// Null for a page that the album does not have.
std::vector<int>* marksOf(PictureType type) {
    // The pointer leads into the saved record itself, so callers that add or remove through it
    // change what is saved.
    switch (type) {
    case PictureType::Fish: return &marks().RP_FishPictureItemLst;
    case PictureType::Land: return &marks().RP_LandPictureItemLst;
    case PictureType::Ornament: return &marks().RP_OrnamentPictureItemLst;
    }
    return nullptr;
}

} // namespace

void D_RedPointDataCtrl::addPictureItemRedPoint(PictureType type, int id) {
    // An id is kept once, so a single removal is enough to clear its dot.
    if (std::vector<int>* ids = marksOf(type))
        addOnce(*ids, id);
}

bool D_RedPointDataCtrl::havePictureItemRedPoint(PictureType type, int id) const {
    const std::vector<int>* ids = marksOf(type);
    return ids && contains(*ids, id);
}

void D_RedPointDataCtrl::removePictureItemRedPoint(PictureType type, int id) {
    if (std::vector<int>* ids = marksOf(type))
        removeFirst(*ids, id);
}

std::vector<int> D_RedPointDataCtrl::getPictureItemLstWithType(PictureType type) const {
    const std::vector<int>* ids = marksOf(type);
    // Returns a copy, which stays valid while dots are removed during a loop over it.
    return ids ? *ids : std::vector<int>();
}

void D_RedPointDataCtrl::addKnapsackRedPoint(int id) {
    addOnce(marks().RP_KnapsackItemLst, id);
}

bool D_RedPointDataCtrl::haveKnapsackRedPoint(int id) const {
    return contains(marks().RP_KnapsackItemLst, id);
}

void D_RedPointDataCtrl::removeKnapsackRedPoint(int id) {
    removeFirst(marks().RP_KnapsackItemLst, id);
}

void D_RedPointDataCtrl::InitOrnamentGroupRedInfo() {
    const D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    ornamengGroupRedInfoStructLst.clear();
    for (const auto& group : AllDataMgr::getInst().curUserOrnamentGroupInfoLst) {
        // The extra slot is the land: five ornament ids give slots 1 to 6.
        for (int slot = 1; slot <= std::ssize(group->curOrnamentGroupInfo->OrnamentIdLst) + 1; ++slot) {
            ornamengGroupRedInfoStructLst.push_back(
                {group, slot, groups.getCurOrnamentGroupOrnamentBuyPrice(group->id(), slot)});
        }
    }
    // New entries start without a dot, so the flags are worked out right after the list is built.
    RefreshInitOrnamentGroupRedInfo();
}

void D_RedPointDataCtrl::RefreshInitOrnamentGroupRedInfo() {
    const BigInt& coins = AllDataMgr::getInst().curUserEarning;
    for (OrnamengGroupRedInfoStruct& slot : ornamengGroupRedInfoStructLst) {
        const UserOrnamentGroupInfo& group = *slot.userOrnamentGroupInfo;
        // Coins equal to the price are enough. All flags are overwritten, including those closed
        // by hand.
        slot.showDian =
            coins >= slot.price && !group.IsBuyCurOrnamentOrder(slot.orderIndex) && group.IsUnLockPreGroup();
    }
}

bool D_RedPointDataCtrl::haveOrnamentGroupRed() {
    RefreshInitOrnamentGroupRedInfo();
    return std::ranges::any_of(ornamengGroupRedInfoStructLst, &OrnamengGroupRedInfoStruct::showDian);
}

bool D_RedPointDataCtrl::isOrnamentGroupRed(int groupId, int orderIndex) const {
    // Reads the flags without refreshing them, so a dot closed by hand stays hidden here. An
    // unknown slot gives false.
    return std::ranges::any_of(ornamengGroupRedInfoStructLst,
                               [&](const auto& slot) { return slot.showDian && slot.is(groupId, orderIndex); });
}

void D_RedPointDataCtrl::closeOrnamentGroupRed(int groupId, int orderIndex) {
    for (OrnamengGroupRedInfoStruct& slot : ornamengGroupRedInfoStructLst)
        if (slot.is(groupId, orderIndex))
            slot.showDian = false;
}

} // namespace tess
