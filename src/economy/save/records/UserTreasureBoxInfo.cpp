/*
 * Fills the treasure box's reward tables from the tuning rows, draws from them, and keeps what was
 * won. The four item slots are drawn by chance, while the secondary rewards are handed out in turn
 * through `curReward2Index`, which the caller advances and `holdRarityBack` can step back by one.
 */
#include "economy/save/records/UserTreasureBoxInfo.h"

#include "economy/Lists.h"
#include "economy/money/Numbers.h"
#include "framework/resources/ResourcesMgr.h"
#include "platform/Random.h"

namespace tess {
namespace {

constexpr int kBoxLandId = 1001;
constexpr int kSlotCount = 4;
// Rows of the tuning table.
constexpr int kFirstSlotRow = 301;
constexpr int kFirstSecondaryRow = 351;
constexpr int kLastSecondaryRow = 399;

int wholeValue(const GameDetailInfo& row, int index) {
    return truncated(valueAt(row.valueLst, index));
}

std::optional<RewardInfo> rewardOf(const Dictionary<int, std::vector<int>>& slots, int index) {
    if (!slots.contains(index))
        return std::nullopt;
    const std::vector<int>& idAndCount = slots.at(index);
    return RewardInfo{{{valueAt(idAndCount, 0), valueAt(idAndCount, 1)}}, RewardPanelType::MainScene};
}

} // namespace

UserTreasureBoxInfo::UserTreasureBoxInfo(TreasureBoxState state) : state(state) {
    const GameDetailData& tuning = ResourcesMgr::getInst().excelData;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const GameDetailInfo* row = tuning.find(kFirstSlotRow + slot);
        // A missing row still adds a chance of 0, so that positions in `ratioLst` keep matching
        // slot numbers. The slot is then absent from both dictionaries, and `rewardOf` returns
        // nothing for it.
        ratioLst.push_back(row ? valueAt(row->valueLst, 0) : 0);
        if (row) {
            normal_KnpsacIDsDic[slot] = {wholeValue(*row, 1), wholeValue(*row, 2)};
            ads_KnpsacIDsDic[slot] = {wholeValue(*row, 3), wholeValue(*row, 4)};
        }
    }
    for (const GameDetailInfo& row : tuning.allLst)
        if (row.id >= kFirstSecondaryRow && row.id <= kLastSecondaryRow)
            curBoxRewardInfoLst.push_back({wholeValue(row, 0), wholeValue(row, 1)});
}

void UserTreasureBoxInfo::IdleTreasureBoxLand() {
    // Without the land's row, the state and the box's land both stay as they were.
    if (auto row = ResourcesMgr::getInst().getLandInfo(kBoxLandId)) {
        state = TreasureBoxState::State_1;
        curUserTB_LandInfo = std::make_shared<UserLandInfo>(std::move(row), LandUserType::TreasureSale);
    }
}

int UserTreasureBoxInfo::getRandomRewardIndex() const {
    const auto roll = static_cast<float>(rng().range(0, 100));
    float chanceSoFar = 0;
    for (int slot = 0; slot < kSlotCount - 1; ++slot) {
        // The chances add up into thresholds: with 50, 30 and 15 they are 50, 80 and 95, so a roll
        // of 81 passes the first two and gives slot 2.
        chanceSoFar += valueAt(ratioLst, slot);
        if (roll <= chanceSoFar)
            return slot;
    }
    // The last slot takes whatever the others leave, and its own chance is not read.
    return kSlotCount - 1;
}

std::optional<RewardInfo> UserTreasureBoxInfo::getRandomRewardInfo_Normal(int index) const {
    return rewardOf(normal_KnpsacIDsDic, index);
}

std::optional<RewardInfo> UserTreasureBoxInfo::getRandomRewardInfo_Ads(int index) const {
    return rewardOf(ads_KnpsacIDsDic, index);
}

BoxRewardInfo UserTreasureBoxInfo::getReward2Info() {
    // Wrapping waits until the next request. After the last of three rewards the index can rest at
    // 3, which lets `holdRarityBack` still find that reward at 2.
    if (curReward2Index >= std::ssize(curBoxRewardInfoLst))
        curReward2Index = 0;
    return valueAt(curBoxRewardInfoLst, curReward2Index);
}

bool UserTreasureBoxInfo::holdRarityBack(const BoxRewardInfo& rarity, std::int64_t now) {
    const int last = curReward2Index - 1;
    if (state == TreasureBoxState::None || holdsRarityBack() || last < 0 || last >= std::ssize(curBoxRewardInfoLst) ||
        curBoxRewardInfoLst[last] != rarity)
        return false;
    // Stepping back makes `getReward2Info` return the same reward again.
    curReward2Index = last;
    // `holdsRarityBack` recognises the hold by the second end time being below the first, so `now`
    // must be above 0.
    state_1_EndTime = now;
    state_2_EndTime = 0;
    return true;
}

bool UserTreasureBoxInfo::RemoveLandInfo(const Shared<UserLandInfo>& info) {
    return removeFirst(curUserLandInfoLst, info);
}

bool UserTreasureBoxInfo::RemoveOrnamentInfo(const Shared<UserOrnamentInfo>& info) {
    return removeFirst(curUserOrnamentInfoLst, info);
}

std::int64_t UserTreasureBoxInfo::Prosperity() const {
    return sumOf(curUserLandInfoLst, &LandInfo::prosperity) + sumOf(curUserOrnamentInfoLst, &OrnamentInfo::prosperity);
}

} // namespace tess
