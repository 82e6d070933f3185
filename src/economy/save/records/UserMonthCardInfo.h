#pragma once

#include "config/BigInt.h"
#include "config/Record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tess {

/// The month card, a boost of 30 days. It takes its values from the tuning table when it starts.
struct UserMonthCardInfo {
    float price = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    bool isBuyMonthCard = false;
    int diamondCount = 300;
    float autoClickDurationTime = 5; ///< Seconds between two automatic taps.
    float autoClickCount = 3;        ///< Taps that each is worth.
    BigInt curClickEarningMutiply = 1;
    BigInt curSecondEarningMutiply = 1;
    float curSkillCDTimeMutiply = 0; ///< The share of a cooldown that is removed.
    float curOfflineEarningMutiply = 0;
    bool isTakeDailyReward = false;
    // Each [item id, count]; absent until a card has been started.
    std::optional<std::vector<float>> dailyDiamondIds;
    std::optional<std::vector<float>> dailyKnapsackIds;

    bool IsBuyMonthCard() const { return isBuyMonthCard; }
    bool IsTakeDailyReward() const { return isTakeDailyReward; }
    void getDailyReward() { isTakeDailyReward = true; }
    void resetDailyReward() { isTakeDailyReward = false; }

    /// Runs the card for 30 days from now, whatever was left of it.
    void startReleaseMonthCard();
    /// Adds 30 days.
    void continueReleaseMonthCard();
    void stopReleaseMonthCard();

    // The card's factors; each is 1 while there is no card.
    BigInt CurClickEarningMutiply() const;
    BigInt CurSecondEarningMutiply() const;
    float CurSkillCDTimeMutiply() const { return isBuyMonthCard ? 1 - curSkillCDTimeMutiply : 1; }
    float CurOfflineEarningMutiply() const { return isBuyMonthCard ? curOfflineEarningMutiply + 1 : 1; }

    TESS_RECORD(UserMonthCardInfo, price, startTime, endTime, isBuyMonthCard, diamondCount, autoClickDurationTime,
                autoClickCount, curClickEarningMutiply, curSecondEarningMutiply, curSkillCDTimeMutiply,
                curOfflineEarningMutiply, isTakeDailyReward, dailyDiamondIds, dailyKnapsackIds)
};

} // namespace tess
