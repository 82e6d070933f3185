#pragma once

#include <chrono>

namespace tess {

/// The frames that a real-time loop aims at, however fast the display is: the speed of the fish depends on it.
struct FrameRate {
    int perSecond = 60;
};

/// Holds a real-time loop to a frame rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and answers the seconds since the one before.
    double waitForFrame(FrameRate rate);

private:
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point due_ = lastFrame_;
};

} // namespace tess
