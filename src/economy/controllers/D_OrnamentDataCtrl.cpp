/*
 * Works out what ornaments cost and earn. Both depend on the family, the ornaments that share
 * type, size and group: the more of it are owned, the further along its curve the next one stands.
 * Prices are stored by row id and earnings by the unique id of the owned ornament, so the two
 * kinds of id must not be mixed up. Adding or removing an ornament recomputes the earnings at
 * once, whereas prices wait for UpdateAllNumAction.
 */
#include "economy/controllers/D_OrnamentDataCtrl.h"

#include "economy/AllDataHelper.h"
#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/controllers/Collection.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/BigUnit.h"
#include "platform/Log.h"

namespace tess {
namespace {

Collection<UserOrnamentInfo, OrnamentInfo> ornaments() {
    AllDataMgr& data = AllDataMgr::getInst();
    return {data.curUserOrnamentInfoLst, data.curSaleOrnamentInfoLst, PictureType::Ornament};
}

using Family = std::array<int, 3>;

// Used as a map key: two rows with equal values here push up each other's price.
Family familyOf(const OrnamentInfo& row) {
    return {row.ornamentType, row.ornamentSizeType, row.ornamentGroupType};
}

// Relies on the catalogue types being consecutive in the enum, from Plant to Special.
bool hasCatalogueType(const OrnamentInfo& row) {
    return row.OrnamentType() >= OrnamentType::Plant && row.OrnamentType() <= OrnamentType::Special;
}

struct SizeCurves {
    BigInt (*price)(int);
    BigInt (*earning)(int);
};

/// Null for a size outside the four: such a row has neither a price nor an earning.
const SizeCurves* curvesOf(const OrnamentInfo& row) {
    using namespace AllMathfUtils;
    // In order of size, so size 1 is the first entry. Being static, the table outlives the call
    // and the returned pointer stays valid.
    static constexpr SizeCurves kBySize[]{{getOrnamentPrice_Small, getOrnamentEarning2_Small},
                                          {getOrnamentPrice_Middle, getOrnamentEarning2_Middle},
                                          {getOrnamentPrice_Big, getOrnamentEarning2_Big},
                                          {getOrnamentPrice_Huge, getOrnamentEarning2_Huge}};
    const int size = row.ornamentSizeType;
    return size >= 1 && size <= std::ssize(kBySize) ? &kBySize[size - 1] : nullptr;
}

} // namespace

void D_OrnamentDataCtrl::Init() {
    updateEarnings();
    UpdateAllNumAction();
}

void D_OrnamentDataCtrl::UpdateAllNumAction() {
    const auto all = ornaments();
    // A full pass of its own, because a price needs the total of the family, including rows that
    // come later in the list. Only rows on sale contribute.
    std::map<Family, int> bought;
    for (const auto& row : all.onSale)
        bought[familyOf(*row)] += all.count(row->id);

    for (const auto& row : all.onSale) {
        if (const SizeCurves* curves = curvesOf(*row)) {
            const BigInt base = BigUnit::fromTable(row->buyBaseValue);
            const int count = bought[familyOf(*row)];
            // With two of one row and one of its kin owned, the count is 3: both rows are priced
            // at step 4 of the curve, each with its own base, and their previous price is step 3.
            // The curve is in hundredths, divided out last to lose as little as possible.
            updateCurOrnamentPriceDic(row->id, curves->price(count + 1) * base / 100);
            updateCurOrnamentPrePriceDic(row->id, curves->price(count) * base / 100);
        }
    }
}

// Each ornament earns by its place among its kin in list order. Three of a family earn steps 1, 2
// and 3, and each of them has step 4 as its next earning. Removing the first moves the others down
// a step, so everything is recomputed instead of adjusted.
void D_OrnamentDataCtrl::updateEarnings() {
    std::map<Family, int> familySize;
    for (const auto& ornament : ornaments().owned)
        ++familySize[familyOf(ornament->row())];

    // Cleared so that removed ornaments leave no entries, and the sum starts from zero with them.
    curOrnamentEarningDic.clear();
    curOrnamentNextEarningDic.clear();
    earningSum = 0;
    std::map<Family, int> position;
    for (const auto& ornament : ornaments().owned) {
        if (const SizeCurves* curves = curvesOf(ornament->row())) {
            const Family family = familyOf(ornament->row());
            const BigInt earning = curves->earning(++position[family]);
            updateCurOrnamentEarningDic(ornament->uniqueID, earning);
            updateCurOrnamentNextEarningDic(ornament->uniqueID, curves->earning(familySize[family] + 1));
            // Ornaments of other types still get their own entries above; they just stay out of
            // the total.
            if (hasCatalogueType(ornament->row()))
                earningSum += earning;
        }
    }
}

// Serves both kinds of key. A row whose size has no curve was never stored, so asking for it ends
// in the log and 0.
BigInt D_OrnamentDataCtrl::amountOf(const Amounts& amounts, std::int64_t id) {
    const auto found = amounts.find(id);
    if (found != amounts.end())
        return found->second;
    log::error(">>>>>>>>>>>>>>>>没找到id:{}  的价格", id);
    return 0;
}

// Works from a catalogue row, so it also answers for a kind not owned yet: with no kin it gives
// step 1. It counts afresh and doesn't use the stored earnings.
BigInt D_OrnamentDataCtrl::CurOrnamentNextEarning(const OrnamentInfo& info) const {
    const auto isKin = [&](const UserOrnamentInfo& ornament) { return familyOf(ornament.row()) == familyOf(info); };
    const SizeCurves* curves = curvesOf(info);
    return curves ? curves->earning(countOf(ornaments().owned, isKin) + 1) : 0;
}

void D_OrnamentDataCtrl::AddOrnamentInfo(const Shared<UserOrnamentInfo>& info) {
    ornaments().add(info);
    // Must come before the events, so that listeners read earnings that include the new ornament.
    updateEarnings();
    announce(EventConst::onScendEarningUpdateEvent);
    announce(EventConst::onProsperityUpdateEvent);
}

bool D_OrnamentDataCtrl::RemoveOrnamentInfo(const Shared<UserOrnamentInfo>& info) {
    if (!removeFirst(ornaments().owned, info))
        return false;
    // The ornaments left may have moved to other steps. Unlike adding, this raises no events.
    updateEarnings();
    return true;
}

// One flag for each catalogue type, with type 1 at index 0. It reads the flags as
// haveFunctionDianOrnament last left them and refreshes nothing itself.
std::array<bool, 5> D_OrnamentDataCtrl::haveFunctionRedPoint_Sort() const {
    std::array<bool, 5> flags{};
    for (const auto& row : ornaments().onSale)
        if (row->showDianFlag && hasCatalogueType(*row))
            flags.at(row->ornamentType - 1) = true;
    return flags;
}

BigInt D_OrnamentDataCtrl::getCurOrnamentPrice(int id) const {
    return amountOf(curOrnamentPriceDic, id);
}

BigInt D_OrnamentDataCtrl::getCurOrnamentPrePrice(int id) const {
    return amountOf(curOrnamentPrePriceDic, id);
}

// Takes the unique id of an owned ornament, not a row id.
BigInt D_OrnamentDataCtrl::getCurOrnamentEarning(std::int64_t id) const {
    return amountOf(curOrnamentEarningDic, id);
}

BigInt D_OrnamentDataCtrl::getCurOrnamentNextEarning(std::int64_t id) const {
    return amountOf(curOrnamentNextEarningDic, id);
}

int D_OrnamentDataCtrl::CurOrnamentInfoCount(int id) const {
    return ornaments().count(id);
}

std::int64_t D_OrnamentDataCtrl::CurAllOrnamentProsperity() const {
    return ornaments().prosperity();
}

std::string D_OrnamentDataCtrl::getCreateOrnamentTime(int id) const {
    return ornaments().createTime(id);
}

bool D_OrnamentDataCtrl::haveFunctionDianOrnament() {
    return ornaments().refreshFlags(AllDataHelper::kLastSaleOrnamentId);
}

bool D_OrnamentDataCtrl::havePictureDianOrnament() const {
    return ornaments().anyNewInAlbum();
}

bool D_OrnamentDataCtrl::havePictureItemDianOrnament(int id) const {
    return ornaments().isNewInAlbum(id);
}

void D_OrnamentDataCtrl::setPictureItemDianClose(int id) {
    ornaments().markSeen(id);
}

int D_OrnamentDataCtrl::getUndecoOrnamentCount() {
    return ornaments().kindsOwnedOr(CanBuy);
}

// Counts kinds that are unlocked or owned, whatever the coins, so the price notes of the rows are
// not touched.
int D_OrnamentDataCtrl::getUndecoOrnamentCount2() {
    return ornaments().kindsOwnedOr(CanBuy2);
}

int D_OrnamentDataCtrl::getUserHaveFishCount() const {
    return ornaments().kindsOwned();
}

} // namespace tess
