#include "support/SourceFolders.h"

// The build defines the two folders for this file alone, so that the other test sources compile alike in every
// checkout and share the compiler cache.
namespace tess {

std::filesystem::path testsPath(std::string_view name) {
    return std::filesystem::path(TESS_TESTS_FOLDER) / name;
}

std::filesystem::path contentPath(std::string_view name) {
    return std::filesystem::path(TESS_CONTENT_FOLDER) / name;
}

} // namespace tess
