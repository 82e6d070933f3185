#pragma once

#include "config/Dictionary.h"
#include "config/Record.h"
#include "economy/rewards/RewardInfo.h"
#include "economy/save/records/UserLandInfo.h"
#include "economy/save/records/UserOrnamentInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tess {

/// No box yet; waiting; ready with an item; ready with a land or ornament.
enum class TreasureBoxState { None = 0, State_1 = 1, State_2 = 2, State_3 = 3, Open = 4 };

/// A secondary reward of the treasure box.
struct BoxRewardInfo {
    static constexpr int kOrnament = 1;
    static constexpr int kLand = 2;

    int typeIndex = 0; ///< kOrnament or kLand.
    int id = 0;

    bool operator==(const BoxRewardInfo&) const = default;

    TESS_RECORD(BoxRewardInfo, typeIndex, id)
};

/// The treasure box: its cycle, its reward tables and what has been won from it.
struct UserTreasureBoxInfo {
    TreasureBoxState state = TreasureBoxState::None;
    std::vector<float> ratioLst; ///< The chance of each reward slot, in percent.
    // Slot to [item id, count], without and with an ad.
    Dictionary<int, std::vector<int>> normal_KnpsacIDsDic;
    Dictionary<int, std::vector<int>> ads_KnpsacIDsDic;
    int state_1_StayDuration = 5;
    int state_2_StayDuration = 10;
    std::int64_t state_1_EndTime = 0;
    std::int64_t state_2_EndTime = 0;
    int curReward2Index = 0;
    std::vector<BoxRewardInfo> curBoxRewardInfoLst;
    Shared<UserLandInfo> curUserTB_LandInfo; ///< The box's own land; none until it has arrived.
    SharedList<UserLandInfo> curUserLandInfoLst;
    SharedList<UserOrnamentInfo> curUserOrnamentInfoLst;

    UserTreasureBoxInfo() = default;
    /// Copies the reward tables from the tuning table.
    explicit UserTreasureBoxInfo(TreasureBoxState state);

    /// Makes the box's land and starts the first wait.
    void IdleTreasureBoxLand();

    /// Draws a reward slot, 0 to 3, by the slots' chances.
    int getRandomRewardIndex() const;
    // A slot's reward without and with an ad; none for a slot that the tables lack.
    std::optional<RewardInfo> getRandomRewardInfo_Normal(int index) const;
    std::optional<RewardInfo> getRandomRewardInfo_Ads(int index) const;

    /// The next secondary reward, starting over after the last; zeros if there are none. The caller advances the index.
    BoxRewardInfo getReward2Info();
    /// Takes back the rarity last won, which found no room in the tank, and holds it ready from `now` on. Its wait then
    /// ends before that of the items, which no cycle of the clock does, and so a start keeps it ready. False, and
    /// nothing changes, for any rarity but the one that the box gave last, or while it holds one back already: the box
    /// would then hold another, and the player lose one and get another twice.
    bool holdRarityBack(const BoxRewardInfo& rarity, std::int64_t now);
    /// Whether the box holds back a rarity that it took back. The player has watched its video already, and so takes
    /// it again for nothing.
    bool holdsRarityBack() const { return state_2_EndTime < state_1_EndTime; }

    bool RemoveLandInfo(const Shared<UserLandInfo>& info);
    bool RemoveOrnamentInfo(const Shared<UserOrnamentInfo>& info);

    /// Of the lands and ornaments won; the box's own land does not count.
    std::int64_t Prosperity() const;

    TESS_RECORD(UserTreasureBoxInfo, state, ratioLst, normal_KnpsacIDsDic, ads_KnpsacIDsDic, state_1_StayDuration,
                state_2_StayDuration, state_1_EndTime, state_2_EndTime, curReward2Index, curBoxRewardInfoLst,
                curUserTB_LandInfo, curUserLandInfoLst, curUserOrnamentInfoLst)
};

} // namespace tess
