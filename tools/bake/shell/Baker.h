#pragma once

#include "bake/shell/BakeOutput.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tess {

/// One unit of baking. Jobs run at the same time on several threads, and share nothing that they change.
/// A job fails by throwing, best a BakeError; the others go on.
struct BakeJob {
    /// Unique within its baker, such as the path of the main source.
    std::string name;
    /// Every file that the job reads. It runs again only when one of them, or its baker's code, has changed.
    std::vector<std::filesystem::path> inputs;
    std::function<void(BakeOutput&)> run;
};

/// Turns one kind of source in content/ into assets.
struct Baker {
    /// The folder of tools/bake that holds its code.
    std::string name;
    /// Lists the jobs, given the content folder. It is called on every build, so it leaves the work to the jobs.
    std::function<std::vector<BakeJob>(const std::filesystem::path& content)> jobs;
};

} // namespace tess
