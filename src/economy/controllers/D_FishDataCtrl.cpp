/*
 * Tracks the owned fish and derives two stored numbers from them: the percentage that fish add to
 * earnings and the base price of the next fish. UpdateAllNumAction recomputes both, while adding
 * or removing a fish changes the list and announces it. Counting, album marks and buyable flags go
 * through a Collection over the lists of AllDataMgr.
 */
#include "economy/controllers/D_FishDataCtrl.h"

#include "economy/AllDataHelper.h"
#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/controllers/Collection.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/BigUnit.h"

namespace tess {
namespace {

// Built anew for each call; it holds references to the lists, so changes made through it land in
// AllDataMgr.
Collection<UserFishInfo, FishInfo> fish() {
    AllDataMgr& data = AllDataMgr::getInst();
    return {data.curUserFishInfoLst, data.curSaleFishInfoLst, PictureType::Fish};
}

} // namespace

D_FishDataCtrl::D_FishDataCtrl() : AdsOffer("鱼", AllMathfUtils::Fish_AdsShowTime, AllMathfUtils::Fish_AdsCanelTime) {}

void D_FishDataCtrl::Init() {
    listenAfresh(this).StartListening(EventConst::onGameFixedSecondUpdateEvent, this, &AdsOffer::updateAdsCreateEvent);
}

void D_FishDataCtrl::UpdateAllNumAction() {
    updateFishAddMultiply();
    updateFishSalePrice();
}

void D_FishDataCtrl::UpdateEvent() {
    announceBothEarnings();
    announce(EventConst::onProsperityUpdateEvent);
    announce(EventConst::onFishChangeEvent);
}

// Small fish add up and huge fish multiply the total, whatever their order in the list. Small
// factors 0.5 and 0.25 give 100 + 50 + 25 = 175 percent, and a huge fish of factor 2 makes that
// 350.
void D_FishDataCtrl::updateFishAddMultiply() {
    BigInt percent = 100;
    float hugeFactor = 1;
    for (const auto& owned : fish().owned) {
        if (owned->row().isHuge())
            hugeFactor *= owned->row().earningMutiply;
        else
            percent += BigUnit::timesFactor(100, owned->row().earningMutiply);
    }
    curFishAddMultiply = BigUnit::timesFactor(percent, hugeFactor);
}

void D_FishDataCtrl::updateFishSalePrice() {
    // The curve is asked for the fish about to be bought, hence one more than those owned. Fish
    // from ads are not in this count and so don't make the next one dearer.
    curFishSalePrice = AllMathfUtils::getFishSalePrice(CurFishAllCount() + 1);
}

BigInt D_FishDataCtrl::CurFishSalePrice(float mutply) const {
    return BigUnit::timesFactor(curFishSalePrice, mutply);
}

BigInt D_FishDataCtrl::withFishBonus(const BigInt& earning) const {
    // Also covers the time before the first computation, when the field still holds its initial 1.
    if (curFishAddMultiply <= 100)
        return earning;
    // Multiplying first keeps the part of the percentage below a full hundred: at 350, an earning
    // of 200 becomes 700.
    return earning * curFishAddMultiply / 100;
}

void D_FishDataCtrl::AddFishInfoLst(const Shared<UserFishInfo>& info) {
    fish().add(info);
    UpdateEvent();
}

bool D_FishDataCtrl::RemoveFishInfoLst(const Shared<UserFishInfo>& info) {
    // A fish that is not in the list changes nothing and raises no events.
    if (!removeFirst(fish().owned, info))
        return false;
    UpdateEvent();
    return true;
}

int D_FishDataCtrl::CurFishAllCount() const {
    return countOf(fish().owned,
                   [](const UserFishInfo& owned) { return owned.curUserFishType == UserFishType::Normal; });
}

int D_FishDataCtrl::CurFishAllCount_AddAds() const {
    return static_cast<int>(fish().owned.size());
}

int D_FishDataCtrl::CurFishInfoCount(int id) const {
    return fish().count(id);
}

std::int64_t D_FishDataCtrl::CurAllFishProsperity() const {
    return fish().prosperity();
}

std::string D_FishDataCtrl::getCreateFishTime(int fishId) const {
    return fish().createTime(fishId);
}

bool D_FishDataCtrl::haveFunctionDianFish() {
    // Rows with a higher id are neither refreshed nor counted in the answer.
    return fish().refreshFlags(AllDataHelper::kLastSmallFishId);
}

bool D_FishDataCtrl::havePictureDianFish() const {
    return fish().anyNewInAlbum();
}

bool D_FishDataCtrl::havePictureItemDianFish(int id) const {
    return fish().isNewInAlbum(id);
}

void D_FishDataCtrl::setPictureItemDainClose(int id) {
    fish().markSeen(id);
}

// Not const, because CanBuy writes its notes into the rows. It is asked before ownership, so the
// rows of owned kinds are refreshed too.
int D_FishDataCtrl::getUnFishCount() {
    return fish().kindsOwnedOr(CanBuy);
}

int D_FishDataCtrl::getUnFishCount2() {
    return fish().kindsOwnedOr(CanBuy2);
}

int D_FishDataCtrl::getUserHaveFishCount() const {
    return fish().kindsOwned();
}

} // namespace tess
