#pragma once

#include "economy/controllers/AdsOffer.h"
#include "economy/save/records/UserFishInfo.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <string>

namespace tess {

/// The owned fish and the fish on sale: the next one's price, the bonus they give to all earnings, their dots and the
/// free fish for an ad. Fish are bought through AllDataMgr; whether there is room is the buyer's to check.
class D_FishDataCtrl : public Singleton<D_FishDataCtrl>, public AdsOffer {
public:
    D_FishDataCtrl();

    void Init();
    /// Recomputes the bonus and the price.
    void UpdateAllNumAction();
    /// Announces that the fish have changed.
    static void UpdateEvent();

    /// The price of the next fish, for a row with that `priceMutiply`.
    BigInt CurFishSalePrice(float mutply) const;
    /// In percent: small fish add to it, huge ones multiply it.
    const BigInt& CurFishAddMultiply() const { return curFishAddMultiply; }
    /// An earning with the fish's bonus, which never lowers it.
    BigInt withFishBonus(const BigInt& earning) const;

    void AddFishInfoLst(const Shared<UserFishInfo>& info);
    bool RemoveFishInfoLst(const Shared<UserFishInfo>& info);

    /// The fish that raise the price: all but those from ads.
    int CurFishAllCount() const;
    int CurFishAllCount_AddAds() const;
    int CurFishInfoCount(int id) const;
    bool HaveUserFish(int id) const { return CurFishInfoCount(id) > 0; }
    std::int64_t CurAllFishProsperity() const;
    /// When the first fish of a kind was obtained, or "0000/00/00".
    std::string getCreateFishTime(int fishId) const;

    /// Refreshes the newly-buyable flags of the small fish, and says whether any is set.
    bool haveFunctionDianFish();
    // Kinds that are new in the album.
    bool havePictureDianFish() const;
    bool havePictureItemDianFish(int id) const;
    void setPictureItemDainClose(int id);

    // Kinds on sale that are owned or buyable now; owned or unlocked; owned.
    int getUnFishCount();
    int getUnFishCount2();
    int getUserHaveFishCount() const;

private:
    void updateFishAddMultiply();
    void updateFishSalePrice();

    BigInt curFishSalePrice = 1;
    BigInt curFishAddMultiply = 1;
};

} // namespace tess
