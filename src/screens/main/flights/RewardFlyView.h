#pragma once

#include "engine/scene/Component.h"
#include "framework/seams/RewardFlight.h"

namespace tess {

/// The overlay on which rewards fly to their counters. It takes no presses, so that the player can go on collecting.
/// After three seconds it destroys itself with whatever still flies, and runs the game manager's reward callback.
class RewardFlyView : public Component, public IRewardFlyView {
public:
    void Init(const RewardFlyView_Open& open) override;
    void earningFly(const mpz_class& num, glm::vec3 startPos) override;
    void dimaondFly(int count, glm::vec3 startPos) override;
    void knapsackFly(const ItemStarts& dic) override;

private:
    /// The overlay's own start point for the zero vector.
    glm::vec3 startOf(glm::vec3 startPos) const;
    void CloseTipsView();

    RewardFlyView_Open info;
};

} // namespace tess
