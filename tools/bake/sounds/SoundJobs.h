#pragma once

#include "bake/shell/Baker.h"
#include "bake/sounds/Score.h"

namespace tess {

/// Reads a score together with the "instruments.txt" beside it.
Score loadScore(const std::filesystem::path& file);

/// Plays each content/sounds/NAME.score into "Sounds/NAME.wav". A score that would clip is a mistake.
std::vector<BakeJob> soundJobs(const std::filesystem::path& content);

} // namespace tess
