#pragma once

#include "bake/shell/Baker.h"

namespace tess {

/// Paints the sheets of content/images into "Images/": for each sprite a PNG, and beside it the ".sprite" file with
/// its density and border. It is one job, since any sheet may use the parts of any other.
std::vector<BakeJob> spriteJobs(const std::filesystem::path& content);

} // namespace tess
