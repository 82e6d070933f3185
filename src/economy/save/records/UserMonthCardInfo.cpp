/*
 * Starts, extends and ends the month card. Starting copies the tuning values into the record, so a
 * running card keeps them until it is started again or stopped. The getters for the earning
 * factors look at isBuyMonthCard before they use the stored values.
 */
#include "economy/save/records/UserMonthCardInfo.h"

#include "economy/Announce.h"
#include "economy/money/Numbers.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/GameDataUtils.h"

namespace tess {
namespace {

// The conversion gives 2,592,000 seconds, the unit of startTime and endTime.
constexpr std::chrono::seconds kTerm = std::chrono::days(30);

enum TuningRow {
    kDiamonds = 202,
    kAutoClick = 203,
    kEarningFactors = 204,
    kCooldownAndOffline = 205,
    kRewardDiamonds = 206,
    kRewardItem = 207,
};

std::vector<float> tuning(TuningRow id) {
    // A missing row gives an empty list, so callers need no null check.
    const GameDetailInfo* row = ResourcesMgr::getInst().excelData.find(id);
    return row ? row->valueLst : std::vector<float>();
}

} // namespace

void UserMonthCardInfo::startReleaseMonthCard() {
    startTime = GameDataUtils::getCurDayTotalSeconds();
    endTime = startTime + kTerm.count();
    isBuyMonthCard = true;
    diamondCount = truncated(valueAt(tuning(kDiamonds), 0));
    autoClickDurationTime = valueAt(tuning(kAutoClick), 0, autoClickDurationTime);
    autoClickCount = valueAt(tuning(kAutoClick), 1);
    curClickEarningMutiply = truncated(valueAt(tuning(kEarningFactors), 0, 1));
    curSecondEarningMutiply = truncated(valueAt(tuning(kEarningFactors), 1, 1));
    // These two are stored as differences from 1: 0.25 here leaves 0.75 of a cooldown, and 0.5
    // below makes offline earnings 1.5 times as large.
    curSkillCDTimeMutiply = valueAt(tuning(kCooldownAndOffline), 0);
    curOfflineEarningMutiply = valueAt(tuning(kCooldownAndOffline), 1);
    dailyDiamondIds = tuning(kRewardDiamonds);
    dailyKnapsackIds = tuning(kRewardItem);
    // This comes last, so anyone who reads the factors in response finds the new ones.
    announceBothEarnings();
}

void UserMonthCardInfo::continueReleaseMonthCard() {
    // The term is added to the old end and not to the present time, so a card with 5 days left
    // then has 35.
    endTime += kTerm.count();
}

void UserMonthCardInfo::stopReleaseMonthCard() {
    curClickEarningMutiply = 1;
    curSecondEarningMutiply = 1;
    isBuyMonthCard = false;
    isTakeDailyReward = false;
    // Zero is the neutral value here, where the earning factors above need 1.
    curSkillCDTimeMutiply = 0;
    curOfflineEarningMutiply = 0;
    announceBothEarnings();
}

BigInt UserMonthCardInfo::CurClickEarningMutiply() const {
    return isBuyMonthCard ? curClickEarningMutiply : 1;
}

BigInt UserMonthCardInfo::CurSecondEarningMutiply() const {
    return isBuyMonthCard ? curSecondEarningMutiply : 1;
}

} // namespace tess
