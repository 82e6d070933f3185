/*
 * Finds or makes the folders that the game works with, throwing StartupError where it cannot go
 * on. DataFolderLock and TemporaryFolder tie what they take to their own lifetime: the lock lasts
 * as long as the descriptor stays open, and the temporary folder goes with its object.
 */
#include "platform/Folders.h"

#include "platform/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tess {
namespace {

namespace fs = std::filesystem;

// An unset variable gives an empty path, which is not absolute, so usersDataFolder() passes over
// it as it does a relative one.
Path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

int openLockFile(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const int file = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A failure to make the folder counts only if the lock file cannot be opened either, and is
    // then the better explanation.
    if (file < 0)
        throw StartupError(fmt::format("The game cannot keep its data in {}: {}.", folder.string(),
                                       error ? error.message() : std::strerror(errno)));
    return file;
}

} // namespace

Path usersDataFolder() {
    if (const Path dataHome = pathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "tessavine";
    if (const Path home = pathFromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share/tessavine";
    throw StartupError("There is no home folder to keep the game in. Name another with --data-dir.");
}

Path findAssetFolder() {
    std::error_code error;
    // For a program at /opt/game/bin/tess the prefix is /opt/game.
    const Path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const Path installed = prefix / "share/tessavine";
    return fs::is_directory(installed, error) ? installed : prefix / "assets";
}

DataFolderLock::DataFolderLock(const Path& folder) : file_(openLockFile(folder)) {
    // Any other failure means a file system without locks, which is no reason to keep the player out.
    if (::flock(file_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartupError(fmt::format("Tessavine is already running with the data in {}.", folder.string()));
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp() overwrites the six X's in place, so the name is the folder's real one only after
    // the call.
    std::string name = fs::temp_directory_path() / "tessavine-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw StartupError(fmt::format("Cannot make the folder {}: {}.", name, std::strerror(errno)));
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace tess
