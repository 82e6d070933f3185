#include "platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tess {

double FramePacer::waitForFrame(FrameRate rate) {
    using namespace std::chrono;
    const auto frame = nanoseconds(1s) / rate.perSecond;

    // Counting from when the last frame was due keeps oversleeping from adding up; a slow frame is not made up for.
    due_ = std::max(due_ + frame, steady_clock::now());
    std::this_thread::sleep_until(due_);
    const auto now = steady_clock::now();
    return duration<double>(now - std::exchange(lastFrame_, now)).count();
}

} // namespace tess
