/*
 * Prices the lands and keeps the list of those bought. Prices are worked out for the whole table
 * at once from the copies owned, and stay as they are until updateLandSalePrice runs again, so a
 * purchase shows in them only after that. The stored values are ten times too large and are
 * divided on reading. The remaining queries go through a Collection over the lists of AllDataMgr.
 */
#include "economy/controllers/D_LandDataCtrl.h"

#include "economy/AllDataHelper.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/Collection.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/BigUnit.h"
#include "framework/resources/ResourcesMgr.h"

namespace tess {
namespace {

Collection<UserLandInfo, LandInfo> lands() {
    AllDataMgr& data = AllDataMgr::getInst();
    return {data.curUserLandInfoLst, data.curSaleLandInfoLst, PictureType::Land};
}

/// A size outside 1 to 3 counts as the nearest of them.
BigInt tenfoldPrice(const LandInfo& land, int copiesOwned) {
    const BigInt base = BigUnit::fromTable(land.baseNum);
    // The size picks the curve, and the row's base number and the copies owned are its inputs.
    if (land.sizeType <= 1)
        return AllMathfUtils::getLandSalePrice_Small(base, copiesOwned);
    if (land.sizeType == 2)
        return AllMathfUtils::getLandSalePrice_Middle(base, copiesOwned);
    return AllMathfUtils::getLandSalePrice_Big(base, copiesOwned);
}

} // namespace

void D_LandDataCtrl::updateLandSalePrice() {
    // Rebuilt from nothing, over all lands of the tables and not just those on sale, so any land
    // of the tables can be asked for its price.
    CurLandSalePriceDic.clear();
    for (const LandInfo& land : ResourcesMgr::getInst().landData.allLst)
        CurLandSalePriceDic[land.id] = tenfoldPrice(land, CurLandInfoCount(land.id));
}

BigInt D_LandDataCtrl::CurLandSalePrice(int landId) const {
    const auto found = CurLandSalePriceDic.find(landId);
    if (found == CurLandSalePriceDic.end()) {
        log::error(">>>>>>>>>>>>没有ID：{}", landId);
        return 0;
    }
    // The tenth is taken only here, so any code that reads the dictionary directly must divide
    // too. A stored 120 is a price of 12.
    return found->second / 10;
}

int D_LandDataCtrl::CurLandSizeInfoCount(int sizeType) const {
    // Compares the size exactly, without the rounding to the nearest size that the pricing does.
    return countOf(lands().owned, [&](const UserLandInfo& land) { return land.row().sizeType == sizeType; });
}

bool D_LandDataCtrl::checkCanBuy(int id) const {
    return AllDataMgr::getInst().curUserEarning >= CurLandSalePrice(id);
}

// The first of a kind gets its album mark here. Prices and events are left to the caller.
void D_LandDataCtrl::AddLandInfoLst(const Shared<UserLandInfo>& info) {
    lands().add(info);
}

bool D_LandDataCtrl::RemoveLandInfoLst(const Shared<UserLandInfo>& info) {
    return removeFirst(lands().owned, info);
}

int D_LandDataCtrl::CurLandInfoCount(int landId) const {
    return lands().count(landId);
}

std::int64_t D_LandDataCtrl::CurAllLandProsperity() const {
    return lands().prosperity();
}

std::string D_LandDataCtrl::getCreateLandTime(int id) const {
    return lands().createTime(id);
}

// Refreshing writes the state and the flag of each row up to that id, which is why this is not
// const.
bool D_LandDataCtrl::haveFunctionDianLand() {
    return lands().refreshFlags(AllDataHelper::kLastSaleLandId);
}

bool D_LandDataCtrl::havePictureDianLand() const {
    return lands().anyNewInAlbum();
}

bool D_LandDataCtrl::havePictureItemDianLand(int id) const {
    return lands().isNewInAlbum(id);
}

void D_LandDataCtrl::setPictureItemDianClose(int id) {
    lands().markSeen(id);
}

int D_LandDataCtrl::getUndecoLandCount() {
    // With no unlock conditions on lands, CanBuy here means affordable at the stored price.
    return lands().kindsOwnedOr(CanBuy);
}

int D_LandDataCtrl::getUndecoLandCount2() const {
    return static_cast<int>(lands().onSale.size()) - 1;
}

int D_LandDataCtrl::getUserHaveFishCount() const {
    return lands().kindsOwned();
}

} // namespace tess
