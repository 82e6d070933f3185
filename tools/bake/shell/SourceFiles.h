#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

/// The whole file. Throws a BakeError when it cannot be read.
std::string readSource(const std::filesystem::path& file);

/// The files in and below a folder, sorted; only those with the extension (".svg") when one is given.
/// A folder that does not exist holds none.
std::vector<std::filesystem::path> sourcesIn(const std::filesystem::path& folder, std::string_view extension = {});

/// Writes a file and the folders above it. Throws when that fails.
void writeWithFolders(const std::filesystem::path& file, std::string_view bytes);

} // namespace tess
