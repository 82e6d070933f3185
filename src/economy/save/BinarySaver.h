#pragma once

#include "config/Record.h"
#include "platform/Files.h"

namespace tess {

struct Archive;

/// Archives as files. Every failure is logged.
namespace BinarySaver {

/// Whatever fails, the file holds either the whole old archive or the whole new one.
bool SerializeObject(const Archive& archive, const Path& file);

/// Null for a file that cannot be read or holds no archive.
Shared<Archive> DeserializeObject(const Path& file);

bool hasFile(const Path& file);

} // namespace BinarySaver
} // namespace tess
