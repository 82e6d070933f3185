#pragma once

#include "config/BigInt.h"
#include "config/rows/OrnamentInfo.h"
#include "config/rows/ShopInfo.h"
#include "economy/rewards/RewardInfo.h"
#include "economy/save/records/UserKnapsackInfo.h"
#include "framework/Singleton.h"

#include <functional>
#include <string_view>

namespace tess {

/// How granted items are shown: in the reward popout, with a toast each, or (coin items only) with a toast and a
/// flight.
enum class ShowUseKanpsackType { None = 0, Tips = 1, CheckTips = 2 };

/// Grants bundles of items and applies items. An id that the item table lacks is logged and passed over.
class AllRewardMgr : public Singleton<AllRewardMgr> {
public:
    void Init();

    /// With a tip mode, applies every item at once. With None, applies the automatic ones, puts the others into the
    /// knapsack and opens the reward popout.
    void GetRewardPopoutEvent(const RewardInfo& info, ShowUseKanpsackType mode);

    /// Applies an item, which the caller has taken from wherever it was. Only diamonds are multiplied by the count.
    /// A coin item pays in every mode: at once with None, otherwise by a flight one second after its toast.
    void onUseKnapsackEvent(int id, int count, ShowUseKanpsackType mode);

    /// Pays a coin item: a toast names the amount, which flies to a screen's counter a second later.
    void showCheckTips(const UserKnapsackInfo& item, RewardPanelType screen);

    /// The bundle that a shop row lists. An item listed twice is granted in the sum.
    static RewardInfo getSwitchRewardInfo(const ShopInfo& info, RewardPanelType rewardPanelType);

    /// The path of the heap that stands for that many diamonds, for ResourcesMgr::loadSprite.
    static std::string_view getDiamondSprite(int count);

    /// What one coin item is worth right now: its minutes of earning, without buffs.
    static BigInt coinsOf(const UserKnapsackInfo& item);

    static void onAddOrnamentTypeMutiply(OrnamentType type, const BigInt& mutiply);

    /// Grants a reward after a show of some seconds, exactly once. Should the game be saved first, the grant runs then,
    /// or `atSave` in its place, so that what has been used up for it is not lost.
    void grantAfter(float seconds, std::function<void()> grant, std::function<void()> atSave = {});
    /// Makes at once the grants that are still waiting. Saving does this first.
    void settleOwedGrants();

private:
    void showKnapsackTips(const UserKnapsackInfo& item, ShowUseKanpsackType mode);
    static void showTips(const UserKnapsackInfo& item);

    SharedList<std::function<void()>> owedGrants;
};

} // namespace tess
