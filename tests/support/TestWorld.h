#pragma once

#include "engine/scene/World.h"
#include "support/TestPlatform.h"

#include <cmath>

namespace tess {

/// An empty World on a test platform, stepped at 60 frames a second.
class TestWorld {
public:
    static constexpr float kFrame = 1.0F / 60;

    explicit TestWorld(const PlatformOptions& options = {}) : device_(options) {}

    void frames(long count = 1) {
        for (long i = 0; i < count; ++i) {
            platform().beginFrame(kFrame);
            world_.frame(kFrame);
        }
    }

    void wait(double seconds) { frames(std::lround(seconds / kFrame)); }

private:
    TestPlatform device_;
    World world_;
};

} // namespace tess
