/*
 * Works out what a single item gives from its row's valueLst, whose meaning depends on the item's
 * kind. The size of the stack plays no part.
 */
#include "economy/save/records/UserKnapsackInfo.h"

#include "economy/money/Numbers.h"
#include "framework/utils/GameDataUtils.h"

#include <chrono>

namespace tess {

int UserKnapsackInfo::getImmediatelyTime() const {
    return KnapsackType() == KnapsackType::Immediately ? truncated(valueAt(curKnapsackInfo->valueLst, 0, 1)) : 1;
}

int UserKnapsackInfo::getDiamondCount() const {
    return KnapsackType() == KnapsackType::Diamond ? getMutiply() : 0;
}

int UserKnapsackInfo::getFishLimitCount() const {
    return KnapsackType() == KnapsackType::FishLimitCount ? getMutiply() : 0;
}

// This does not look at the kind, so the diamond and fish limit getters check it before they call
// it.
int UserKnapsackInfo::getMutiply() const {
    return truncated(valueAt(curKnapsackInfo->valueLst, 0));
}

Shared<UserBuffInfo> UserKnapsackInfo::getUserBuffInfo() const {
    const std::vector<float>& values = curKnapsackInfo->valueLst;
    // Both values are indexed directly below, so a shorter list must stop here.
    if (KnapsackType() != KnapsackType::Mutiply || values.size() < 2)
        return nullptr;
    const std::chrono::seconds duration = std::chrono::minutes(truncated(values[0]));
    auto buff = std::make_shared<UserBuffInfo>(truncated(values[1]));
    // The factor doubles as the id, so buffs of equal strength merge. Values of 30 and 2 give a
    // doubling that ends 1800 seconds after its start.
    buff->mutiply = buff->buffId;
    buff->startTime = GameDataUtils::getCurDayTotalSeconds();
    buff->endTime = buff->startTime + duration.count();
    return buff;
}

} // namespace tess
