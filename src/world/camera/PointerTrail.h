#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Time.h"

#include <utility>

namespace tess {

/// Follows a pointer from frame to frame. The camera is not shown the frames in which the pointer is over the UI or
/// drags an entity; after such a gap the trail starts afresh, so that the view does not jump by all that it missed.
class PointerTrail {
public:
    /// How far the pointer has moved since the last frame: zero after a gap, or when a new press `begins`.
    Vec2 advance(Vec2 position, bool begins = false) {
        const bool unbroken = std::exchange(lastFrame, Time::frame()) + 1 == Time::frame();
        const Vec2 before = std::exchange(lastPosition, position);
        return unbroken && !begins ? position - before : Vec2(0);
    }

private:
    Vec2 lastPosition{0};
    std::uint64_t lastFrame = 0;
};

} // namespace tess
