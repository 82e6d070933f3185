#pragma once

#include "config/Record.h"
#include "config/rows/ShopInfo.h"

namespace tess {

enum class UserTaskRewardType { Null = 0, Daily = 1, Week = 2 };

/// A chest that liveness points open once a day or once a week.
struct UserTaskRewardInfo {
    Shared<ShopInfo> curShopInfo;
    UserTaskRewardType curTaskRewardType = UserTaskRewardType::Null;
    int curFinishValue = 0; ///< The points it needs.
    bool curIsTake = false;

    UserTaskRewardInfo() = default;
    UserTaskRewardInfo(Shared<ShopInfo> info, UserTaskRewardType type)
        : curShopInfo(std::move(info)), curTaskRewardType(type), curFinishValue(curShopInfo->limitTime) {}

    TESS_RECORD(UserTaskRewardInfo, curShopInfo, curTaskRewardType, curFinishValue, curIsTake)
};

} // namespace tess
