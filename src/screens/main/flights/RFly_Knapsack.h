#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// The item flight: each item's picture flies into the overlay's own knapsack, which hops as it takes it.
class RFly_Knapsack : public Component {
public:
    void fly(int itemId, Vec3 startPos);

    void awake() override;

private:
    void hop() const;

    Handle<Node> targetTr;
    Vec3 restingPlace;
};

} // namespace tess
