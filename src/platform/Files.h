#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

using Path = std::filesystem::path;

/// The file system. Nothing throws: an operation that fails logs why and answers false or nothing. A test overrides
/// single operations to make them fail.
class Files {
public:
    enum class Access { Usual, OwnerOnly };

    virtual ~Files() = default;

    /// Also true when the system will not tell, so that what cannot be reached is never taken for missing.
    virtual bool exists(const Path& path) const;
    virtual bool isFolder(const Path& path) const;
    /// The files and folders directly in a folder, sorted; none if it is missing.
    virtual std::vector<Path> list(const Path& folder) const;
    /// The bytes of a file. A missing file gives nothing and is not logged.
    virtual std::optional<std::string> read(const Path& file) const;

    /// Creates or empties a file and fills it. A failure may leave part of the bytes behind.
    virtual bool write(const Path& file, std::string_view bytes, Access access = Access::Usual);
    /// Waits until a file's bytes, or a folder's names, are on the disk.
    virtual bool sync(const Path& path);
    /// Replaces whatever is at `to`, in one step.
    virtual bool rename(const Path& from, const Path& to);
    /// Removes a file, or a folder with all it holds. It is no failure if there was none.
    virtual bool remove(const Path& path);
    /// Makes a folder and those above it, where they are missing.
    virtual bool makeFolder(const Path& folder);

    /// Writes beside the file, syncs and renames: whatever fails, and even if the power does, the file holds either
    /// all the old bytes or all the new.
    bool writeAtomically(const Path& file, std::string_view bytes, Access access = Access::Usual);
};

} // namespace tess
