#pragma once

#include "config/Record.h"
#include "config/rows/ProsperityInfo.h"

namespace tess {

/// A stage of prosperity, and whether its reward has been claimed.
struct UserProsperityInfo {
    Shared<ProsperityInfo> curProsperityInfo;
    bool isGetReward = false;

    TESS_RECORD(UserProsperityInfo, curProsperityInfo, isGetReward)
};

} // namespace tess
