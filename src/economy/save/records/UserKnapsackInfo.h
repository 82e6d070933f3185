#pragma once

#include "config/Record.h"
#include "config/rows/KnapsackInfo.h"

namespace tess {

/// A stack of items of one kind.
struct UserKnapsackInfo {
    Shared<KnapsackInfo> curKnapsackInfo;
    int count = 0;

    TESS_RECORD(UserKnapsackInfo, curKnapsackInfo, count)
};

} // namespace tess
