/*
 * Turns item ids and counts into changes of the player's data and shows them. A bundle enters
 * through GetRewardPopoutEvent, which stores an item in the knapsack or passes it to
 * onUseKnapsackEvent, where the effect is applied before the tip is shown. Coins take a path of
 * their own, since the way they are shown decides how they are paid. A payment that waits for its
 * toast is kept in owedGrants, and either its timer or settleOwedGrants claims it, whichever comes
 * first.
 */
#include "economy/rewards/AllRewardMgr.h"

#include "config/CellReaders.h"
#include "economy/AllDataMgr.h"
#include "economy/EconomyScreen.h"
#include "economy/Lists.h"
#include "economy/controllers/D_BuffCtrl.h"
#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "economy/money/Numbers.h"
#include "engine/core/Guarded.h"
#include "framework/TimerTool.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"

#include <utility>

namespace tess {
namespace {

constexpr float kSecondsFromToastToFlight = 1;
constexpr int kCoinsText = 4056;

// Multiplied in 64 bits and then cut to an int: 60 diamonds x 50,000,000 items would be
// 3,000,000,000 and ends as 2,147,483,647 instead of wrapping below zero.
int diamondsOf(const UserKnapsackInfo& item) {
    return saturated(std::int64_t{item.getDiamondCount()} * item.count);
}

/// Everything but coins, whose payment depends on how they are shown.
void applyEffect(const UserKnapsackInfo& item) {
    AllDataMgr& data = AllDataMgr::getInst();
    const auto multiply = [&](OrnamentType type) { AllRewardMgr::onAddOrnamentTypeMutiply(type, item.getMutiply()); };
    switch (item.KnapsackType()) {
    case KnapsackType::Mutiply:
        // An item may yield no buff; then nothing is added, though its tip can still appear.
        if (const auto buff = item.getUserBuffInfo())
            D_BuffCtrl::getInst().AddBuff(buff);
        break;
    case KnapsackType::FishLimitCount:
        // The new limit is stored before onProsperityUpdate runs, so anything that reads it there
        // sees the raised value.
        data.curAddFishMaxCount = saturatedSum(data.curAddFishMaxCount, item.getFishLimitCount());
        data.onProsperityUpdate();
        break;
    case KnapsackType::Diamond: data.AddDiamond(diamondsOf(item)); break;
    case KnapsackType::PlantMutiply: multiply(OrnamentType::Plant); break;
    case KnapsackType::StoneMutiply: multiply(OrnamentType::Stone); break;
    case KnapsackType::RockMutiply: multiply(OrnamentType::Rock); break;
    case KnapsackType::TreasuresMutiply: multiply(OrnamentType::Treasures); break;
    case KnapsackType::SpecialMutiply: multiply(OrnamentType::Special); break;
    case KnapsackType::AllOrnamentMutiply: data.onAddSecondEarningMutiply(item.getMutiply()); break;
    case KnapsackType::ClickEarningMutiply: data.onAddClickEarningMutiply(item.getMutiply()); break;
    // Coin items end here without effect; showKnapsackTips pays them.
    default: break;
    }
}

// Has to keep step with applyEffect: a kind that is added there but not here gets an empty text.
// Coin items need no case, as showKnapsackTips sends them to showCheckTips.
std::string tipOf(const UserKnapsackInfo& item) {
    switch (item.KnapsackType()) {
    case KnapsackType::Mutiply: return localised(4584) + localised(item.curKnapsackInfo->languageNameId);
    case KnapsackType::Diamond: return localised(4519, diamondsOf(item));
    case KnapsackType::FishLimitCount: return localised(4579, item.getFishLimitCount());
    case KnapsackType::PlantMutiply: return localised(4572);
    case KnapsackType::StoneMutiply: return localised(4573);
    case KnapsackType::RockMutiply: return localised(4575);
    case KnapsackType::TreasuresMutiply: return localised(4574);
    case KnapsackType::SpecialMutiply: return localised(4576);
    case KnapsackType::AllOrnamentMutiply: return localised(4577);
    case KnapsackType::ClickEarningMutiply: return localised(4578);
    default: return {};
    }
}

} // namespace

void AllRewardMgr::Init() {
    log::info(">>>>>>>>>>>>>>>AllRewardMgr Init:");
}

void AllRewardMgr::GetRewardPopoutEvent(const RewardInfo& info, ShowUseKanpsackType mode) {
    for (const auto& [id, count] : info.curKnapsackIdsDic) {
        const Shared<KnapsackInfo> row = ResourcesMgr::getInst().getKnapsackInfo(id);
        if (!row)
            continue;
        if (mode != ShowUseKanpsackType::None || row->isAutoUse == 1) {
            // With None, an automatic coin item is paid without a toast, and the popout below is
            // what shows it.
            onUseKnapsackEvent(id, count, mode);
        } else {
            D_KnapsackDataCtrl::getInst().AddKnapsack(std::make_shared<UserKnapsackInfo>(row, count));
            D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Get_itemid_Num, id, count);
        }
    }
    // Opened once, after the loop, when the items have already been granted or stored.
    if (mode == ShowUseKanpsackType::None)
        economyScreen().showReward(info);
}

void AllRewardMgr::onUseKnapsackEvent(int id, int count, ShowUseKanpsackType mode) {
    const UserKnapsackInfo item(ResourcesMgr::getInst().getKnapsackInfo(id), count);
    // The record is built before its row is checked, so its constructor has to accept a null row.
    // Everything below reads the row.
    if (!item.curKnapsackInfo)
        return;
    applyEffect(item);
    showKnapsackTips(item, mode);
}

// Also pays, despite its name: for coin items this is the only place where money changes hands.
// Other items have had their effect by now and get a toast with Tips alone, so CheckTips passes
// them in silence. Coin items treat Tips and CheckTips alike.
void AllRewardMgr::showKnapsackTips(const UserKnapsackInfo& item, ShowUseKanpsackType mode) {
    if (item.KnapsackType() != KnapsackType::Immediately) {
        if (mode == ShowUseKanpsackType::Tips)
            showTips(item);
    } else if (mode == ShowUseKanpsackType::None) {
        AllDataMgr::getInst().AddEarning(coinsOf(item));
    } else {
        showCheckTips(item, RewardPanelType::Knapsack);
    }
}

void AllRewardMgr::showTips(const UserKnapsackInfo& item) {
    economyScreen().showToast(tipOf(item));
}

void AllRewardMgr::showCheckTips(const UserKnapsackInfo& item, RewardPanelType screen) {
    // Worked out once, so that the toast and the payment agree even if the earnings change during
    // the second between them.
    const BigInt coins = coinsOf(item);
    economyScreen().showToast(localised(kCoinsText) + BigUnit::getUnitMorePointString(coins));
    // If a save comes first, the coins are added directly, because a flight would still be in the
    // air while the archive is filled.
    grantAfter(
        kSecondsFromToastToFlight, [coins, screen] { economyScreen().flyCoins(coins, screen); },
        [coins] { AllDataMgr::getInst().AddEarning(coins); });
}

void AllRewardMgr::grantAfter(float seconds, std::function<void()> grant, std::function<void()> atSave) {
    // The shared pointer serves as a ticket: std::function objects cannot be compared with each
    // other, but pointers can. Without `atSave` the grant is copied here, which leaves the
    // original intact for the timer below.
    const auto owed =
        owedGrants.emplace_back(std::make_shared<std::function<void()>>(atSave ? std::move(atSave) : grant));
    TimerTool::OpenOnce(seconds, [this, owed, grant = std::move(grant)] {
        // The ticket is removed before the grant runs. If settleOwedGrants has taken it already,
        // the timer finds nothing and does not pay again.
        if (removeFirst(owedGrants, owed))
            grant();
    });
}

void AllRewardMgr::settleOwedGrants() {
    // The list is emptied before the first grant runs, so the timers find their tickets gone, and
    // a grant that calls grantAfter adds to a fresh list rather than to the one being walked.
    for (const auto& owed : std::exchange(owedGrants, {}))
        guarded("a reward", *owed);
}

// The conversion from minutes to seconds is implicit: 30 minutes become 1800, which at 50 coins a
// second are worth 90,000. The count plays no part.
BigInt AllRewardMgr::coinsOf(const UserKnapsackInfo& item) {
    const std::chrono::seconds worth = std::chrono::minutes(item.getImmediatelyTime());
    return AllDataMgr::getInst().CurUserSecondEarningNoBuff() * worth.count();
}

RewardInfo AllRewardMgr::getSwitchRewardInfo(const ShopInfo& info, RewardPanelType rewardPanelType) {
    RewardInfo reward{.rewardPanelType = rewardPanelType};
    for (const std::string& entry : info.knapsackIds) {
        const std::vector<int> idAndCount = GameDataUtils::ReadIntList(entry);
        // An entry needs an id and a count; a shorter one is logged and skipped, and the rest of
        // the bundle still counts.
        if (idAndCount.size() < 2) {
            log::error(">>>>>>>>> 错误！！！");
            continue;
        }
        // A first mention starts from 0. Item 7 listed with 2 and again with 3 goes from 0 to 2 to
        // 5.
        int& count = reward.curKnapsackIdsDic[idAndCount[0]];
        count = saturatedSum(count, idAndCount[1]);
    }
    return reward;
}

std::string_view AllRewardMgr::getDiamondSprite(int count) {
    // Each number is the largest count its heap stands for, so the order must stay ascending: 60
    // gives the first heap, 61 the second, and 3281 falls through to the last path.
    static constexpr std::pair<int, std::string_view> kHeaps[]{{60, "Icon/Shop/zuan_1"},
                                                               {300, "Icon/Shop/zuan_2"},
                                                               {680, "Icon/Shop/zuan_3"},
                                                               {1280, "Icon/Shop/zuan_4"},
                                                               {3280, "Icon/Shop/zuan_5"}};
    for (const auto& [most, path] : kHeaps)
        if (count <= most)
            return path;
    return "Icon/Shop/zuan_6";
}

void AllRewardMgr::onAddOrnamentTypeMutiply(OrnamentType type, const BigInt& mutiply) {
    AllDataMgr::getInst().onAddOrnamentTypeMutiply(type, mutiply);
}

} // namespace tess
