#pragma once

#include "bake/shell/Baker.h"

#include <span>

namespace tess {

struct BakeFolders {
    /// The project, with content/ and tools/bake/ in it.
    std::filesystem::path root;
    std::filesystem::path assets;
    /// Remembers, for each job, what it was baked from and what it made.
    std::filesystem::path ledger;
};

struct BakeReport {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// Runs the jobs whose inputs or whose baker's code changed in content, or whose outputs are gone, on all cores.
/// Then removes the assets that no job makes any longer. A failed job is reported and tried again the next time.
BakeReport bake(std::span<const Baker> bakers, const BakeFolders& folders);

} // namespace tess
