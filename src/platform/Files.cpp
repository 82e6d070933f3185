/*
 * Carries out file operations with POSIX calls where flags and modes matter and with
 * std::filesystem elsewhere, turning errors into return values. Changing operations that go wrong
 * end in failed(), whose false they pass on. writeAtomically() is built from the virtual write(),
 * sync(), rename() and remove(), so overriding one of those changes it too.
 */
#include "platform/Files.h"

#include "platform/FileDescriptor.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace tess {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so errno must still be that of the failing
// operation. Callers that hold an error_code pass it instead.
bool failed(std::string_view action, const Path& path, std::error_code error = {errno, std::generic_category()}) {
    log::error("Cannot {} {}: {}", action, path.string(), error.message());
    return false;
}

} // namespace

bool Files::exists(const Path& path) const {
    std::error_code error;
    // A path that is plainly missing leaves the error clear; it is set only when the status could
    // not be determined.
    return fs::exists(path, error) || error;
}

bool Files::isFolder(const Path& path) const {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<Path> Files::list(const Path& folder) const {
    std::vector<Path> paths;
    std::error_code error;
    // An error while opening or advancing ends the loop, and the paths gathered so far are kept.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        paths.push_back(entry->path());
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> Files::read(const Path& file) const {
    const FileDescriptor source(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.isOpen()) {
        if (errno != ENOENT)
            failed("open", file);
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 1 << 16> block;
    // A count of 0 is the end of the file. A read interrupted by a signal is tried again; another
    // error drops the bytes gathered so far.
    while (const ssize_t count = ::read(source.number(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), count);
        } else if (errno != EINTR) {
            failed("read", file);
            return std::nullopt;
        }
    }
    return bytes;
}

bool Files::write(const Path& file, std::string_view bytes, Access access) {
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const FileDescriptor target(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (!target.isOpen())
        return failed("create", file);
    // A file that was there before has kept its old mode.
    if (access == Access::OwnerOnly && ::fchmod(target.number(), mode) != 0)
        return failed("protect", file);
    // The system may take fewer bytes than offered: if it takes 4 of 10, the next call offers the
    // remaining 6.
    while (!bytes.empty()) {
        const ssize_t count = ::write(target.number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            return failed("write", file);
    }
    return true;
}

bool Files::sync(const Path& path) {
    // A folder can be opened for reading only, and fsync() accepts such a descriptor.
    const FileDescriptor target(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return (target.isOpen() && ::fsync(target.number()) == 0) || failed("sync", path);
}

bool Files::rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error || failed("rename", from, error);
}

bool Files::remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error || failed("remove", path, error);
}

bool Files::makeFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // create_directories() also answers false for a folder that already exists, so only the error
    // code tells a failure.
    return !error || failed("make the folder", folder, error);
}

bool Files::writeAtomically(const Path& file, std::string_view bytes, Access access) {
    const Path draft = file.string() + ".tmp";
    // The draft must be synced before the rename, or a power cut could leave the new name on
    // incomplete bytes.
    if (!write(draft, bytes, access) || !sync(draft) || !rename(draft, file)) {
        remove(draft);
        return false;
    }
    // The new file is in place whether or not the folder can be synced, which some file systems refuse.
    sync(file.has_parent_path() ? file.parent_path() : ".");
    return true;
}

} // namespace tess
