#pragma once

#include "config/BigInt.h"
#include "engine/scene/Node.h"
#include "framework/events/Event.h"
#include "framework/seams/RewardFlight.h"

namespace tess {

class Text;

/// The coin flight. It credits the coins at once, and keeps them off the counter until the first coin arrives there.
/// However it ends, the counter is left following the true amount. With no counter in view it only credits.
class FlyItemUI : public Component {
public:
    void InitEarning(const BigInt& num, Vec3 startPos, RewardPanelType rewardPanelType);

    void lateUpdate() override;
    void onDisable() override { land(); }

private:
    Node* takeCounter(RewardPanelType rewardPanelType);
    Routine EarningLerp();
    void setOnItsWay(const BigInt& amount);
    void land();

    Handle<Text> txt_Earning;
    /// What mutes the counter of a screen, while this flight has muted it.
    const Event<bool>* followEvent = nullptr;
    /// The coins that the counter does not show yet.
    BigInt onItsWay;
    bool isStartLerp = false;
};

} // namespace tess
