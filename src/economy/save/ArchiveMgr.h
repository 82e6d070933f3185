#pragma once

#include "config/Record.h"
#include "framework/SingletonOfMono.h"
#include "platform/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace tess {

struct Archive;

/// The keeper of the save file: reads it once at start-up, and rewrites it whole when the app pauses or quits.
///
/// A file that cannot be played is never overwritten. It is moved aside, the player is told, and a new game starts; if
/// it cannot even be moved, that game is not saved. The login password stays out of the file, in the keyring.
class ArchiveMgr : public SingletonOfMono<ArchiveMgr> {
public:
    /// Null until the first read, and never after it.
    Shared<Archive> curArchive;

    /// Each starts a new game whatever the file holds; `isTest` also leaves the preferences alone.
    bool clearSave = false;
    bool isTest = false;
    std::string ArchiveName = "AAAA";

    /// Stamps `lastOfflineTime` and copies the live state into the archive. Until the owner of that state has set this
    /// nothing is written, so a start-up that fails half way leaves the file as it was.
    std::function<void(Archive&)> fillArchive;

    static void describe(Attributes& attributes);

    void Init();

    Shared<Archive> ReadArchive();
    Shared<Archive> LoadGame() { return ReadArchive(); }
    /// Whether the file now holds the live state.
    bool SaveArchive();
    bool SaveGame() { return SaveArchive(); }

    const std::string& storedPassword();
    /// If the keyring fails, the password is kept in memory and every save tries again.
    void storePassword(const std::string& newPassword);

    /// Whether a player who left at that time has been away long enough for offline earnings.
    static bool isLongAgo(std::int64_t offlineTime);
    /// Opens their panel over the blurred backdrop.
    static void offerOfflineEarnings();

    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    Path path() const;
    Shared<Archive> readPlayable() const;
    void moveFileAside();

    bool mayWrite = true;
    std::optional<std::string> password;
    bool passwordIsStored = true;
};

} // namespace tess
