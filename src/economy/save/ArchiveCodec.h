#pragma once

#include "config/Record.h"

#include <string>
#include <string_view>

namespace tess {

struct Archive;

/// The bytes of the save file.
std::string encodeArchive(const Archive& archive);

/// The archive in some bytes, which need not be trusted. Throws std::runtime_error, saying why, when they hold none.
Shared<Archive> decodeArchive(std::string_view bytes);

} // namespace tess
