#pragma once

#include <chrono>

namespace tess {

inline constexpr int kFramesPerSecond = 60;

/// Holds a real-time loop to kFramesPerSecond, however fast the display is: the speed of the fish depends on it.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the one before.
    double waitForFrame();

private:
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point due_ = lastFrame_;
};

} // namespace tess
