#pragma once

#include "engine/render/Bitmap.h"
#include "platform/Files.h"

/// The file work behind photos. A failure is logged, and answered with false or nothing.
namespace tess::QFileOperation {

/// Whether the folder that a path lies in is there; with `create`, after making it.
bool IsDirctoryName(const Path& path, bool create);
bool CreateDirctory(const Path& path);

/// Replaces a file whole or not at all, making its folder first.
bool WriteBytes(const Path& file, std::string_view bytes);
std::optional<Bitmap> ReadTexture2D(const Path& file);
void DeleteFile(const Path& path);

} // namespace tess::QFileOperation
