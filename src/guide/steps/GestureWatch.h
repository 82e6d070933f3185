#pragma once

#include "engine/math/Math.h"

#include <array>
#include <optional>

namespace tess {

/// The gestures that move the camera. The values number their demonstrations.
enum class Gesture { None = -1, Swipe = 1, TwoFingerDrag = 2, PinchIn = 3, PinchOut = 4 };

/// Recognises one gesture: on a phone from the touches or the two fingers that the mouse stands in for, and on the
/// desktop from what the mouse does in its place.
class GestureWatch {
public:
    explicit GestureWatch(Gesture wanted) : wanted(wanted) {}

    /// To be asked once in every frame.
    bool isDone();

private:
    using Fingers = std::array<Vec2, 2>;

    bool isDoneByMouse();
    bool hasSwiped();
    bool isDoneByTwoFingers();

    Gesture wanted;
    /// Where the fingers that are down have landed.
    std::optional<Fingers> start;
};

} // namespace tess
