#pragma once

#include <glm/vec3.hpp>
#include <gmpxx.h>

#include <utility>
#include <vector>

namespace tess {

/// The screen that grants a reward, and so the counters that its flight lands on.
enum class RewardPanelType {
    None = -1,
    Shop = 0,
    Knapsack = 1,
    Prosperity = 2,
    MainScene = 3,
    Task = 4,
    Editor = 5,
    Function = 6,
};

struct RewardFlyView_Open {
    RewardPanelType rewardPanelType = RewardPanelType::None;
};

/// The overlay that UIViewMgr::openRewardFlyView makes. Its caller starts flights on it at once; it closes itself.
/// Start positions are world positions in the UI, and the zero vector stands for the overlay's own start point.
class IRewardFlyView {
public:
    /// Item ids, each with the place that its icon starts from.
    using ItemStarts = std::vector<std::pair<int, glm::vec3>>;

    virtual ~IRewardFlyView() = default;

    virtual void Init(const RewardFlyView_Open& /*info*/) {}

    /// Credits the coins and shows them flying: the caller must not add them itself.
    virtual void earningFly(const mpz_class& /*num*/, glm::vec3 /*startPos*/) {}

    /// Only shows diamonds that the caller has added.
    virtual void dimaondFly(int /*count*/, glm::vec3 /*startPos*/) {}

    /// Only shows items that the caller has granted.
    virtual void knapsackFly(const ItemStarts& /*dic*/) {}
};

} // namespace tess
