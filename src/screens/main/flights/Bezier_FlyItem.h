#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace tess {

/// One flying coin. It follows the cubic curves through its control points, of which 3n + 1 make n, swells as it
/// arrives, and is then deactivated.
class Bezier_FlyItem : public Component {
public:
    static void describe(Attributes& attributes);

    /// Shows the coin and starts it. The callback runs when it swells.
    void Init(std::function<void()> overCallback);

private:
    Vec3 pointAt(float curves) const;
    Routine pulse(std::function<void()> overCallback);

    std::vector<Handle<Node>> controlPoints;
    /// In fiftieths of a curve a second.
    float speed = 50;
    /// Seconds until it swells.
    float deltatime = 0.8F;
};

} // namespace tess
