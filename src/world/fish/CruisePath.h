#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// Carries its node, and the huge fish on it, round an ellipse that keeps its place by the middle of the tank.
/// The node faces the way it goes and leans into the bends. It swerves aside, at its own height, to pass the camera
/// no nearer than its clearance, so that a fish this big never fills the picture.
class CruisePath : public Component {
public:
    static void describe(Attributes& attributes);

    void awake() override;
    void update() override;

private:
    /// From the middle of the tank.
    Vec3 pointAt(float radians) const;
    /// The way it goes at `radians`, and the level direction to its right.
    Vec3 wayAt(float radians) const;
    Vec3 asideAt(float radians) const;
    /// How far aside it should be now, to the right of the way for a positive value.
    float wantedSwerve() const;
    float swerveToPass(Vec3 eyeFromMiddle) const;
    /// At least as far aside as keeps it clear of the camera where that is now.
    float keptClear(Vec3 eyeFromMiddle, float wanted) const;
    /// The angle, between two, of the round's point nearest a point from the middle of the tank.
    float nearestTo(Vec3 point, float from, float to) const;
    /// `slant` is how far aside it moves for each step along the way.
    void place(float slant);

    /// The middle of the ellipse, from the middle of the tank.
    Vec3 centre{0};
    /// Half its width and depth; a negative width reverses it.
    Vec2 radii{10, 5};
    /// How far it rises and sinks, twice a lap.
    float swell = 0;
    float speed = 1;
    /// Where on the lap it is, in radians.
    float angle = 0;
    /// The least distance from the camera; 0 lets it come as near as its round takes it.
    float clearance = 0;
    /// Trails the middle of the tank, which jumps when a land is placed.
    Vec3 anchor{0};
    /// How far aside it is.
    float swerve = 0;
};

} // namespace tess
