#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Files.h"

namespace tess {

/// Where this user's game is kept: "tessavine" in the XDG data home.
Path usersDataFolder();

/// The baked assets: beside the program's "bin" in a build, or in "share/tessavine" once installed.
Path findAssetFolder();

/// Makes a data folder if need be and keeps other copies of the game out of it, so that none overwrites another's
/// save. The system lifts the lock even when the game crashes. Throws StartupError.
class DataFolderLock {
public:
    explicit DataFolderLock(const Path& folder);

private:
    FileDescriptor file_;
};

/// A new, empty folder that is removed again with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

} // namespace tess
