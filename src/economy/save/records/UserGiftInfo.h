#pragma once

#include "config/Dictionary.h"
#include "config/Record.h"

#include <cstdint>
#include <vector>

namespace tess {

enum class GiftType { Null = 0, Novice = 1, Advance = 2 };

/// One of the two gift packs, each granted once.
struct UserGiftInfo {
    float priceEn = 0;
    float priceCh = 0;
    GiftType giftType = GiftType::Null;
    bool isLimited = false;
    float limitedTime = 0;           ///< Hours that the offer lasts.
    std::int64_t endLimitedTime = 0; ///< 0 until the pack is first shown.
    std::vector<int> rewardFishLst;
    int addClickEarningMutiply = 0;
    int addSecondEarningMutiply = 0;
    int addProsperity = 0;
    Dictionary<int, int> rewardKnapsackDic; ///< Item id to count.
    bool isBuy = false;

    TESS_RECORD(UserGiftInfo, priceEn, priceCh, giftType, isLimited, limitedTime, endLimitedTime, rewardFishLst,
                addClickEarningMutiply, addSecondEarningMutiply, addProsperity, rewardKnapsackDic, isBuy)
};

} // namespace tess
