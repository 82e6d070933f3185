#pragma once

#include "config/Dictionary.h"
#include "economy/save/records/UserLandInfo.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <string>

namespace tess {

/// The lands of the catalogue: those bought, their prices and their dots. The lands of groups and of the treasure box
/// belong to those. Lands are bought through AllDataMgr.
class D_LandDataCtrl : public Singleton<D_LandDataCtrl> {
public:
    void UpdateAllNumAction() { updateLandSalePrice(); }
    /// Reprices every land of the tables by the copies owned of it.
    void updateLandSalePrice();

    /// An id that the tables lack is logged and gives 0.
    BigInt CurLandSalePrice(int landId) const;
    bool checkCanBuy(int id) const;

    // These two raise no event.
    void AddLandInfoLst(const Shared<UserLandInfo>& info);
    bool RemoveLandInfoLst(const Shared<UserLandInfo>& info);

    int CurLandInfoCount(int landId) const;
    int CurLandSizeInfoCount(int sizeType) const;
    bool HaveUserLand(int id) const { return CurLandInfoCount(id) > 0; }
    std::int64_t CurAllLandProsperity() const;
    /// When the first land of a kind was bought, or "0000/00/00".
    std::string getCreateLandTime(int id) const;

    /// Refreshes the newly-buyable flags, and says whether any is set.
    bool haveFunctionDianLand();
    // Kinds that are new in the album.
    bool havePictureDianLand() const;
    bool havePictureItemDianLand(int id) const;
    void setPictureItemDianClose(int id);

    // Kinds on sale that are owned or affordable; all but one, as analytics counts them; owned.
    int getUndecoLandCount();
    int getUndecoLandCount2() const;
    int getUserHaveFishCount() const;

private:
    Dictionary<int, BigInt> CurLandSalePriceDic; ///< Ten times the price, by row id.
};

} // namespace tess
