#pragma once

#include "framework/seams/Seam.h"

namespace tess {

/// What the economy, the tank and the screens ask of the tutorial. Unplugged, the game is as it is with the tutorial
/// switched off.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    /// The gate that features wait behind.
    virtual bool IsCompleteGuide(int /*id*/) const { return true; }

    /// Opens a step after a delay in seconds. Ignored, not queued, while another step is open.
    virtual void OpenGuide(int /*GuideID*/, float /*delayTime*/) {}
};

inline ITutorial& tutorial() {
    return plugged<ITutorial>();
}

/// The last step of the tutorial's main chain, which most features wait for.
inline constexpr int kLastMainGuideStep = 1700;

} // namespace tess
