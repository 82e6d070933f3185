#pragma once

#include "engine/animation/Tweens.h"

namespace tess {

/// Swells a counter's icon to a size and lets it settle at 1, in place of any swelling that is under way.
inline void bump(Node& icon, float size, float secondsEachWay) {
    tweens::kill(icon);
    icon.setLocalScale(1);
    tweens::scaleTo(icon, size, secondsEachWay).loops(2, Loop::Yoyo);
}

} // namespace tess
