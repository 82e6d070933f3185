#pragma once

#include "config/Record.h"
#include "config/rows/ProsperityInfo.h"

namespace tess {

/// A stage of prosperity, and whether its reward has been claimed.
struct UserProsperityInfo {
    Shared<ProsperityInfo> curProsperityInfo;
    bool isGetReward = false;

    UserProsperityInfo() = default;
    explicit UserProsperityInfo(Shared<ProsperityInfo> info) : curProsperityInfo(std::move(info)) {}

    TESS_RECORD(UserProsperityInfo, curProsperityInfo, isGetReward)
};

} // namespace tess
