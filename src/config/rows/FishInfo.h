#pragma once

#include "config/BigInt.h"
#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

/// A species of fish.
struct FishInfo {
    int id = 0;
    int smallFishId = 0; ///< Selects the school's parameters, "Data/SmallFishData/SmallFishInfo_" + this.
    std::string name;
    std::string introduce;
    int fishSizeType = 0;
    int fishType = 0;
    std::vector<int> unlock_Ornament; ///< [ornament id, count], or empty.
    std::vector<int> unlock_Fish;     ///< [fish id, count], or empty.
    std::string iconPath;             ///< Below "Icon/Fish/".
    int prosperity = 0;
    int moveTypeIndex = 0;
    float priceMutiply = 0;
    float earningMutiply = 0; ///< A small fish adds this share to the earnings; a huge one multiplies them by it.
    int languageNameId = 0;

    // Run-time state of the catalogue: saved with the row, never filled from the table.
    int lock_ornamentId = 0;
    int lock_ornamentCount = 0;
    int lock_curOrnamentCount = 0;
    int lock_fishId = 0;
    int lock_fishCount = 0;
    int lock_curFishCount = 0;
    BigInt priceValue;
    bool canBuy = false;
    int tempState = -1;
    int curState = -1;         ///< Buyable when last seen: -1 never evaluated, 0 no, 1 yes.
    bool showDianFlag = false; ///< It became buyable, and the catalogue has not shown it yet.

    static constexpr int kHugeSizeType = 4;
    bool isHuge() const { return fishSizeType == kHugeSizeType; }

    /// A new row with the same columns, and the run-time fields at their defaults.
    Shared<FishInfo> getCopyInfo() const;

    static constexpr std::size_t kColumnCount = 14;
    TESS_RECORD(FishInfo, id, smallFishId, name, introduce, fishSizeType, fishType, unlock_Ornament, unlock_Fish,
                iconPath, prosperity, moveTypeIndex, priceMutiply, earningMutiply, languageNameId, lock_ornamentId,
                lock_ornamentCount, lock_curOrnamentCount, lock_fishId, lock_fishCount, lock_curFishCount, priceValue,
                canBuy, tempState, curState, showDianFlag)
};

} // namespace tess
