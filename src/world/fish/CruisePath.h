#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// Carries its node, and the huge fish on it, round an ellipse that keeps its place by the middle of the tank.
/// The node faces the way it goes and leans into the bends.
class CruisePath : public Component {
public:
    static void describe(Attributes& attributes);

    void awake() override;
    void update() override;

private:
    /// From the middle of the tank.
    Vec3 pointAt(float radians) const;
    void place();

    /// The middle of the ellipse, from the middle of the tank.
    Vec3 centre{0};
    /// Half its width and depth; a negative width reverses it.
    Vec2 radii{10, 5};
    /// How far it rises and sinks, twice a lap.
    float swell = 0;
    float speed = 1;
    /// Where on the lap it is, in radians.
    float angle = 0;
    /// Trails the middle of the tank, which jumps when a land is placed.
    Vec3 anchor{0};
};

} // namespace tess
