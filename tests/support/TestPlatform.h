#pragma once

#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace tess {

/// A platform for one test: an empty data folder of its own, a virtual clock at 2026-03-04 05:06:07, seed 1 and no
/// problems logged, wherever the options do not say otherwise.
class TestPlatform : private TemporaryFolder, public Platform {
public:
    explicit TestPlatform(const PlatformOptions& options = {}) : Platform(completed(options, path())) {
        log::clearProblems();
    }

private:
    static PlatformOptions completed(PlatformOptions options, const Path& folder) {
        if (options.dataFolder.empty())
            options.dataFolder = folder;
        options.seed = options.seed.value_or(1);
        if (!options.virtualClock)
            options.virtualClock = parseLocalTime("2026-03-04 05:06:07");
        return options;
    }
};

} // namespace tess
