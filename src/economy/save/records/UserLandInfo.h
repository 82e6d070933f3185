#pragma once

#include "config/BigInt.h"
#include "config/Record.h"
#include "config/rows/LandInfo.h"

#include <cstdint>
#include <string>

namespace tess {

/// How a land was obtained: from the catalogue, as a slot of a group, from the treasure box, or as a slot for an ad.
enum class LandUserType { None = 0, Sale = 1, PackageSale = 2, TreasureSale = 3, PackageSale_Ads = 4 };

/// A land that stands in the tank. Its pose is kept as transform texts, empty until it has been placed.
struct UserLandInfo {
    LandUserType curLandUserType = LandUserType::None;
    Shared<LandInfo> curLandInfo;
    std::int64_t uniqueID = 0;
    std::string position;
    std::string eurAngle;
    std::string lossySacle;
    std::string createTime; ///< "yyyy/MM/dd"
    BigInt curPrice;

    UserLandInfo() = default;
    /// A land obtained today, with a `uniqueID` that nothing in the save has.
    UserLandInfo(Shared<LandInfo> landInfo, LandUserType landUserType);

    const LandInfo& row() const { return *curLandInfo; }

    /// The same land, `uniqueID` included, over a fresh copy of its row from the tables.
    Shared<UserLandInfo> getCopyInfo() const;

    TESS_RECORD(UserLandInfo, curLandUserType, curLandInfo, uniqueID, position, eurAngle, lossySacle, createTime,
                curPrice)
};

} // namespace tess
