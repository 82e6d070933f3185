#pragma once

#include "config/BigInt.h"
#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

/// A kind of land: of the catalogue (ids up to 1000), of the treasure box (1001) or of an ornament group.
struct LandInfo {
    int id = 0;
    std::string name;
    int sizeType = 0; ///< 1 to 3; selects the price curve.
    int orderIndex = 0;
    std::vector<int> baseNum; ///< Base price, as [number, power of 1000].
    int provide_FishCount = 0;
    int prosperity = 0;
    std::string iconPath;   ///< Below "Icon/Land/".
    std::string prefabPath; ///< Below "FT_Land/".
    int languageNameId = 0;

    // Run-time state of the catalogue: saved with the row, never filled from the table.
    BigInt curPrice;
    int tempState = -1;
    int curState = -1;         ///< Buyable when last seen: -1 never evaluated, 0 no, 1 yes.
    bool showDianFlag = false; ///< It became buyable, and the catalogue has not shown it yet.

    /// A new row with the same columns, and the run-time fields at their defaults.
    Shared<LandInfo> getCopyInfo() const;

    static constexpr std::size_t kColumnCount = 10;
    TESS_RECORD(LandInfo, id, name, sizeType, orderIndex, baseNum, provide_FishCount, prosperity, iconPath, prefabPath,
                languageNameId, curPrice, tempState, curState, showDianFlag)
};

} // namespace tess
