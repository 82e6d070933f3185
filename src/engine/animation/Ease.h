#pragma once

#include <string_view>

namespace tess {

/// How a change is spread over its time. In templates: "linear", "out-back", "in-out-quad" and so on.
enum class Ease {
    Linear,
    /// Stays at the start until the very end.
    Step,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the change that is done after a share of the time: 0 at 0, 1 at 1, and for some eases beyond between.
float eased(Ease ease, float time);

void parseValue(std::string_view text, Ease& ease);

} // namespace tess
