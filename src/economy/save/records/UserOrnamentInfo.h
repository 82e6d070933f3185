#pragma once

#include "config/BigInt.h"
#include "config/Record.h"
#include "config/rows/OrnamentInfo.h"

#include <cstdint>
#include <string>

namespace tess {

/// How an ornament was obtained, as with LandUserType.
enum class OrnamentUserType { None = 0, Sale = 1, PackageSale = 2, TreasureSale = 3, PackageSale_Ads = 4 };

/// An ornament that stands in the tank. Its pose on its support is kept as transform texts.
struct UserOrnamentInfo {
    OrnamentUserType curOrnamentUserType = OrnamentUserType::None;
    Shared<OrnamentInfo> curOrnamentInfo;
    std::int64_t uniqueID = 0;
    int idleIndex = -1;            ///< What it stands on: 1 a land, 2 another ornament, -1 nothing yet.
    std::int64_t uniqueLandID = 0; ///< The `uniqueID` of that support.
    std::string localPosition;
    std::string localEurAngle;
    std::string lossySacle;
    std::string createTime; ///< "yyyy/MM/dd"
    int lock_ornamentId = 0;
    int lock_ornamentCount = 0;
    int lock_curOrnamentCount = 0;
    int lock_fishId = 0;
    int lock_fishCount = 0;
    int lock_curFishCount = 0;
    int lock_LandId = 0;
    int lock_curLandCount = 0;
    int lock_LandCount = 0;
    BigInt priceValue;
    bool canBuy = false;

    UserOrnamentInfo() = default;
    /// An ornament obtained today, with a `uniqueID` that nothing in the save has.
    UserOrnamentInfo(Shared<OrnamentInfo> ornamentInfo, OrnamentUserType ornamentUserType);

    const OrnamentInfo& row() const { return *curOrnamentInfo; }

    /// The same ornament, `uniqueID` included, over a fresh copy of its row from the tables.
    Shared<UserOrnamentInfo> getCopyInfo() const;

    TESS_RECORD(UserOrnamentInfo, curOrnamentUserType, curOrnamentInfo, uniqueID, idleIndex, uniqueLandID,
                localPosition, localEurAngle, lossySacle, createTime, lock_ornamentId, lock_ornamentCount,
                lock_curOrnamentCount, lock_fishId, lock_fishCount, lock_curFishCount, lock_LandId, lock_curLandCount,
                lock_LandCount, priceValue, canBuy)
};

} // namespace tess
