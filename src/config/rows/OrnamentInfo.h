#pragma once

#include "config/BigInt.h"
#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

enum class OrnamentType { Plant = 1, Stone = 2, Rock = 3, Treasures = 4, Special = 5, Group = 6 };
enum class OrnamentSizeType { Small = 1, Middle = 2, Big = 3, Huge = 4 };

/// A kind of ornament: of the catalogue (ids up to 60000) or of an ornament group.
struct OrnamentInfo {
    int id = 0;
    std::string name;
    int ornamentType = 0;
    int ornamentSizeType = 0;
    int ornamentGroupType = 0;     ///< Ornaments of one type, size and group type share their price and earning steps.
    std::vector<int> buyBaseValue; ///< Base price, as [number, power of 1000].
    std::vector<int> BaseValue;
    int prosperity = 0;
    std::string modePath;             ///< Below "Icon/Ornament/".
    std::vector<int> unLock_Ornament; ///< [ornament id, count]
    std::vector<int> unLock_Fish;     ///< [fish id, count]
    std::vector<int> unLock_Land;     ///< [land id, count]
    std::vector<int> conditionTypes;  ///< Which of the three conditions apply: 1, 2, 3.
    int languageNameId = 0;

    // Run-time state of the catalogue: saved with the row, never filled from the table.
    int lock_ornamentId = 0;
    int lock_ornamentCount = 0;
    int lock_curOrnamentCount = 0;
    int lock_fishId = 0;
    int lock_fishCount = 0;
    int lock_curFishCount = 0;
    int lock_landId = 0;
    int lock_curLandCount = 0;
    int lock_LandCount = 0;
    BigInt priceValue;
    bool canBuy = false;
    int tempState = -1;
    int curState = -1;         ///< Buyable when last seen: -1 never evaluated, 0 no, 1 yes.
    bool showDianFlag = false; ///< It became buyable, and the catalogue has not shown it yet.

    tess::OrnamentType OrnamentType() const { return static_cast<tess::OrnamentType>(ornamentType); }
    tess::OrnamentSizeType OrnamentSizeType() const { return static_cast<tess::OrnamentSizeType>(ornamentSizeType); }

    /// A new row with the same columns, and the run-time fields at their defaults.
    Shared<OrnamentInfo> getCopyInfo() const;

    static constexpr std::size_t kColumnCount = 14;
    TESS_RECORD(OrnamentInfo, id, name, ornamentType, ornamentSizeType, ornamentGroupType, buyBaseValue, BaseValue,
                prosperity, modePath, unLock_Ornament, unLock_Fish, unLock_Land, conditionTypes, languageNameId,
                lock_ornamentId, lock_ornamentCount, lock_curOrnamentCount, lock_fishId, lock_fishCount,
                lock_curFishCount, lock_landId, lock_curLandCount, lock_LandCount, priceValue, canBuy, tempState,
                curState, showDianFlag)
};

namespace GameUtils {

/// The rows of one type, themselves and not copies, in the given order.
SharedList<OrnamentInfo> getTypeOfOrnamentInfoLst(const SharedList<OrnamentInfo>& rows, OrnamentType type);

} // namespace GameUtils

} // namespace tess
