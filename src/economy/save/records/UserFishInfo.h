#pragma once

#include "config/BigInt.h"
#include "config/Record.h"
#include "config/rows/FishInfo.h"

#include <string>

namespace tess {

/// How a fish was obtained. Only the guide fish, which nobody owns, is None.
enum class UserFishType { None = 0, Normal = 1, Ads = 2 };

/// A fish that the player owns.
struct UserFishInfo {
    Shared<FishInfo> curFishInfo;
    std::string createTime; ///< "yyyy/MM/dd"
    UserFishType curUserFishType = UserFishType::None;
    bool isPictrueDianFlag = false;
    int lock_ornamentId = 0;
    int lock_ornamentCount = 0;
    int lock_curOrnamentCount = 0;
    int lock_fishId = 0;
    int lock_fishCount = 0;
    int lock_curFishCount = 0;
    BigInt priceValue;
    bool canBuy = false;

    UserFishInfo() = default;
    /// A fish obtained today.
    UserFishInfo(Shared<FishInfo> info, UserFishType userFishType);

    const FishInfo& row() const { return *curFishInfo; }

    TESS_RECORD(UserFishInfo, curFishInfo, createTime, curUserFishType, isPictrueDianFlag, lock_ornamentId,
                lock_ornamentCount, lock_curOrnamentCount, lock_fishId, lock_fishCount, lock_curFishCount, priceValue,
                canBuy)
};

} // namespace tess
