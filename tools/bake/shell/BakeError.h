#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tess {

/// A mistake in a source file. Its message reads "file:line: what", as editors expect.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, int line, const std::string& what)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what) {}
};

} // namespace tess
