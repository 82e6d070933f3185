#pragma once

#include "config/BigInt.h"
#include "config/Record.h"

#include <cstdint>

namespace tess {

/// A running multiplier of all earnings. Times are seconds of the game clock.
struct UserBuffInfo {
    int buffId = 0; ///< Buffs with equal ids merge.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t offlineTime = 0;
    BigInt mutiply = 1;

    UserBuffInfo() = default;
    explicit UserBuffInfo(int id) : buffId(id) {}

    std::int64_t durationTime() const { return endTime - startTime; }

    TESS_RECORD(UserBuffInfo, buffId, startTime, endTime, offlineTime, mutiply)
};

} // namespace tess
