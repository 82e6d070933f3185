#pragma once

#include <optional>
#include <string>

namespace tess {

struct Archive;

/// What the game needs and this archive lacks, for the log; nothing when it can be played.
std::optional<std::string> findMissingRecord(const Archive& archive);

} // namespace tess
