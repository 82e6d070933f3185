/*
 * Schedules the node's removal once, at start, keeping no timer itself.
 */
#include "world/scripts/AutoDestroy.h"

namespace tess {

TESS_COMPONENT(AutoDestroy);

void AutoDestroy::start() {
    constexpr float kLifetime = 2;
    node().destroy(kLifetime);
}

} // namespace tess
