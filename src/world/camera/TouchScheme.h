#pragma once

#include "world/camera/CM_BaseCtrl.h"
#include "world/camera/PointerTrail.h"

namespace tess {

struct Touch;

/// Two fingers that have both moved, and where they were when they last did.
struct TwoFingerMove {
    Vec2 from[2];
    Vec2 to[2];

    Vec2 moved(int finger) const { return to[finger] - from[finger]; }
    /// How many pixels further apart they are.
    float spread() const { return glm::distance(to[0], to[1]) - glm::distance(from[0], from[1]); }
};

/// What the phone's schemes share: it turns the touches, or the two fingers that the mouse stands in for, into moves of
/// one finger and of two. A finger that lands or lifts starts the gesture afresh.
class TouchScheme : public CM_BaseCtrl {
public:
    void OnCameraUpdate() final;

protected:
    /// Zooms in as far as the fingers have spread, or out as far as they have closed.
    void isEnlarge(const TwoFingerMove& move);

private:
    virtual void onOneFinger(Vec2 moved) = 0;
    virtual void onTwoFingers(const TwoFingerMove& move) = 0;

    void followTwoFingers(const Touch& first, const Touch& second);

    PointerTrail finger;
    Vec2 oldPosition1{0};
    Vec2 oldPosition2{0};
    std::uint64_t lastTwoFingerFrame = 0;
};

} // namespace tess
