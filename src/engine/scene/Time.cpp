/*
 * Passes every question straight to the clocks of the World and caches nothing; setScale changes
 * only the stored scale and leaves the current delta alone.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace tess::Time {

float delta() {
    return world().clocks.delta;
}

float unscaledDelta() {
    return world().clocks.unscaledDelta;
}

double now() {
    return world().clocks.now;
}

double realSinceStart() {
    return world().clocks.realSinceStart;
}

std::uint64_t frame() {
    return world().clocks.frame;
}

float scale() {
    return world().clocks.scale;
}

void setScale(float scale) {
    world().clocks.scale = scale;
}

} // namespace tess::Time
