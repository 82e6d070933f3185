#pragma once

#include <filesystem>
#include <string_view>

namespace tess {

// Files of the checkout that the tests were built from, found by paths fixed at build time, so that a test program
// runs from any folder.

/// A file or folder below tests/, such as "fixtures/AAAA".
std::filesystem::path testsPath(std::string_view name);
/// A file or folder below content/, the sources of the game's tables, sounds and pictures.
std::filesystem::path contentPath(std::string_view name);

} // namespace tess
