/*
 * Decides whether catalogue rows, and further copies of owned records, can be bought, by comparing
 * the live counts and prices of the data controllers with what the row demands. The checks write
 * their findings into the argument as they go and stop at the first failure, so later notes keep
 * their earlier values. Coins are compared last, after the unlock conditions. The templates serve
 * rows and records alike; the public overloads only choose which cells and note fields to use.
 */
#include "economy/controllers/Buyable.h"

#include "economy/AllDataMgr.h"
#include "economy/Lists.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"

namespace tess {
namespace {

/// The values of an ornament row's `conditionTypes`.
enum ConditionType { kNeedsOrnaments = 1, kNeedsFish = 2, kNeedsLands = 3 };

/// Each of these three checks a cell [id, count] and notes its findings in `notes`, a row or an owned record.
template <class Notes>
bool ownsOrnaments(const std::vector<int>& cell, Notes& notes) {
    // A cell without both an id and a count sets no condition: it counts as met, and the notes
    // stay as they were.
    if (cell.size() < 2)
        return true;
    notes.lock_ornamentId = cell[0];
    notes.lock_ornamentCount = cell[1];
    // The current count is noted even when it falls short, so a cell [7, 3] with two owned leaves
    // 2 of 3 in the notes and gives false.
    notes.lock_curOrnamentCount = D_OrnamentDataCtrl::getInst().CurOrnamentInfoCount(cell[0]);
    return notes.lock_curOrnamentCount >= cell[1];
}

template <class Notes>
bool ownsFish(const std::vector<int>& cell, Notes& notes) {
    if (cell.size() < 2)
        return true;
    notes.lock_fishId = cell[0];
    notes.lock_fishCount = cell[1];
    notes.lock_curFishCount = D_FishDataCtrl::getInst().CurFishInfoCount(cell[0]);
    return notes.lock_curFishCount >= cell[1];
}

/// The land's id is noted apart, because the row and the record spell that field differently.
template <class Notes>
bool ownsLands(const std::vector<int>& cell, Notes& notes, int& notedLandId) {
    if (cell.size() < 2)
        return true;
    notedLandId = cell[0];
    notes.lock_LandCount = cell[1];
    notes.lock_curLandCount = D_LandDataCtrl::getInst().CurLandInfoCount(cell[0]);
    return notes.lock_curLandCount >= cell[1];
}

// A condition whose number is not in `conditionTypes` counts as met, even if its cell is filled.
// With conditionTypes {2}, only the fish cell is looked at.
bool isWaived(const OrnamentInfo& row, ConditionType condition) {
    return !contains(row.conditionTypes, condition);
}

// All fish share one base price, which the row's factor scales; ornaments and lands are priced by
// their id instead.
BigInt priceOf(const FishInfo& row) {
    return D_FishDataCtrl::getInst().CurFishSalePrice(row.priceMutiply);
}

BigInt priceOf(const OrnamentInfo& row) {
    return D_OrnamentDataCtrl::getInst().getCurOrnamentPrice(row.id);
}

BigInt priceOf(const LandInfo& row) {
    return D_LandDataCtrl::getInst().CurLandSalePrice(row.id);
}

template <class Row>
bool affords(const Row& row, BigInt& notedPrice) {
    // The price is noted before the comparison, so it is there to show when the coins fall short.
    // Having exactly the price is enough.
    notedPrice = priceOf(row);
    return AllDataMgr::getInst().curUserEarning >= notedPrice;
}

template <class Row>
void flagIfNewlyBuyable(Row& row) {
    // The flag goes up only on the step from not buyable to buyable: states 0, 1, 1 raise it once,
    // and 0, 1, 0, 1 raise it twice. Nothing here lowers it again, so a row that stops being
    // buyable keeps its flag.
    row.tempState = CanBuy(row) ? 1 : 0;
    if (row.tempState == 1 && row.curState != 1)
        row.showDianFlag = true;
    row.curState = row.tempState;
}

} // namespace

bool Condition1(FishInfo& row) {
    return ownsOrnaments(row.unlock_Ornament, row);
}

bool Condition2(FishInfo& row) {
    return ownsFish(row.unlock_Fish, row);
}

bool CanBuy2(FishInfo& row) {
    return Condition1(row) && Condition2(row);
}

bool CanBuy(FishInfo& row) {
    // A locked row never reaches the price, so `priceValue` then holds what an earlier call noted.
    return CanBuy2(row) && affords(row, row.priceValue);
}

void updateState(FishInfo& row) {
    flagIfNewlyBuyable(row);
}

bool Condition1(OrnamentInfo& row) {
    return isWaived(row, kNeedsOrnaments) || ownsOrnaments(row.unLock_Ornament, row);
}

bool Condition2(OrnamentInfo& row) {
    return isWaived(row, kNeedsFish) || ownsFish(row.unLock_Fish, row);
}

bool Condition3(OrnamentInfo& row) {
    return isWaived(row, kNeedsLands) || ownsLands(row.unLock_Land, row, row.lock_landId);
}

bool CanBuy2(OrnamentInfo& row) {
    return Condition1(row) && Condition2(row) && Condition3(row);
}

bool CanBuy(OrnamentInfo& row) {
    return CanBuy2(row) && affords(row, row.priceValue);
}

void updateState(OrnamentInfo& row) {
    flagIfNewlyBuyable(row);
}

// Lands have no unlock conditions, so the coins alone decide.
bool CanBuy(LandInfo& row) {
    return affords(row, row.curPrice);
}

void updateState(LandInfo& row) {
    flagIfNewlyBuyable(row);
}

bool Condition1(UserFishInfo& fish) {
    return ownsOrnaments(fish.row().unlock_Ornament, fish);
}

bool Condition2(UserFishInfo& fish) {
    return ownsFish(fish.row().unlock_Fish, fish);
}

bool CanBuy2(UserFishInfo& fish) {
    return Condition1(fish) && Condition2(fish);
}

bool CanBuy(UserFishInfo& fish) {
    // The price comes from the catalogue row but is noted in the owned record, leaving the row's
    // own notes untouched.
    return CanBuy2(fish) && affords(fish.row(), fish.priceValue);
}

bool Condition1(UserOrnamentInfo& ornament) {
    return isWaived(ornament.row(), kNeedsOrnaments) || ownsOrnaments(ornament.row().unLock_Ornament, ornament);
}

bool Condition2(UserOrnamentInfo& ornament) {
    return isWaived(ornament.row(), kNeedsFish) || ownsFish(ornament.row().unLock_Fish, ornament);
}

bool Condition3(UserOrnamentInfo& ornament) {
    return isWaived(ornament.row(), kNeedsLands) ||
           ownsLands(ornament.row().unLock_Land, ornament, ornament.lock_LandId);
}

bool CanBuy(UserOrnamentInfo& ornament) {
    return Condition1(ornament) && Condition2(ornament) && Condition3(ornament) &&
           affords(ornament.row(), ornament.priceValue);
}

bool CanBuy(UserLandInfo& land) {
    return affords(land.row(), land.curPrice);
}

} // namespace tess
