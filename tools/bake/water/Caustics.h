#pragma once

#include "bake/shell/Baker.h"

namespace tess {

/// Textures/Caustics.png: a tile of the net of light that waves cast on the ground.
std::vector<BakeJob> waterJobs(const std::filesystem::path& content);

} // namespace tess
