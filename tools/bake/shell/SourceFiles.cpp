/*
 * Reads, lists and writes whole files for the bakers, turning failures into exceptions.
 */
#include "bake/shell/SourceFiles.h"

#include "bake/shell/BakeError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tess {

namespace fs = std::filesystem;

std::string readSource(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        throw BakeError(file, 1, "cannot be read");
    std::ostringstream bytes;
    // An empty file puts the string stream into a failed state, but the result is still an empty
    // string.
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::vector<fs::path> sourcesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    // Directory order is unspecified, and hashes of the files depend on it.
    std::ranges::sort(files);
    return files;
}

void writeWithFolders(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path; making it absolute first gives a real folder.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    // Without the flush, a full disk could go unnoticed until the destructor, which reports
    // nothing.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error(file.string() + " cannot be written");
}

} // namespace tess
