#pragma once

#include "engine/scene/Node.h"
#include "framework/seams/RewardFlight.h"

namespace tess {

class Canvas;
class Text;

/// The diamond flight: icons scatter and fly to a counter, which counts up to what the caller has already added.
/// However it ends, also for want of a counter, all diamond counters are then told the true amount.
class RFly_Diamond : public Component {
public:
    void Init(int count, Vec3 startPos, RewardPanelType rewardPanelType);

    void onDisable() override;

private:
    void lift(Node& counter);
    Routine DiamondLerp(Handle<Text> txt_Diamond, int count);
    void land();

    /// Keeps the shop's counter above the reward popout.
    Handle<Canvas> hightLight;
    bool isFlying = false;
};

} // namespace tess
