/*
 * Reads the saved game into curArchive and writes it back when the application pauses or quits.
 * ReadArchive yields either a playable archive or a new one, and tries to move an unplayable file
 * out of the way first. Its outcome sets mayWrite, which decides whether later saves may touch the
 * file. SaveArchive does nothing until an archive has been read and fillArchive is set. The
 * password travels separately, through the keyring.
 */
#include "economy/save/ArchiveMgr.h"

#include "economy/save/Archive.h"
#include "economy/save/ArchiveCheck.h"
#include "economy/save/BinarySaver.h"
#include "engine/scene/Attributes.h"
#include "framework/language/LanguageMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Keyring.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <utility>

namespace tess {
namespace {

constexpr std::string_view kPasswordName = "password";
constexpr std::int64_t kSecondsAwayForOfflineEarnings = 300;
// What the player is told of a save that cannot be played: where it went, or that it stays and nothing is saved.
constexpr int kMovedAsideText = 90020;
constexpr int kNeitherReadNorMovedText = 90021;

// Earlier damaged saves are kept: if ".damaged-1" is taken, ".damaged-2" is tried next. Without a
// free name after the last try there is no result, and moveFileAside then forbids writing.
std::optional<Path> unusedNameBeside(const Path& file) {
    // A folder that cannot be searched seems to hold every name.
    constexpr int kMostTries = 10'000;
    for (int number = 1; number <= kMostTries; ++number) {
        const Path candidate = fmt::format("{}.damaged-{}", file.string(), number);
        if (!BinarySaver::hasFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

TESS_COMPONENT(ArchiveMgr);

void ArchiveMgr::describe(Attributes& attributes) {
    attributes.add("clearSave", &ArchiveMgr::clearSave);
    attributes.add("isTest", &ArchiveMgr::isTest);
}

void ArchiveMgr::Init() {
    ReadArchive();
    log::info(">>>>>>>>>>>>>>>ArchiveMgr:");
}

Shared<Archive> ArchiveMgr::ReadArchive() {
    log::info("save path:{}", path().string());
    curArchive = nullptr;
    // Stays true when isTest or clearSave skips the file, so the next save replaces whatever is
    // there. Only moveFileAside takes the permission away.
    mayWrite = true;
    if (!isTest && !clearSave && BinarySaver::hasFile(path())) {
        curArchive = readPlayable();
        if (!curArchive)
            moveFileAside();
    }

    // A new game also drops the preferences, so that none of the previous player's carry over; a
    // test run leaves them alone.
    if (!curArchive) {
        curArchive = std::make_shared<Archive>();
        if (!isTest)
            platform().preferences().clear();
    }
    // A file may still carry a password. The exchange empties the field as it hands the text to
    // the keyring.
    if (!curArchive->Password.empty())
        storePassword(std::exchange(curArchive->Password, {}));
    return curArchive;
}

bool ArchiveMgr::SaveArchive() {
    if (!curArchive || !fillArchive)
        return false;
    log::info("777777777");
    fillArchive(*curArchive);
    // Comes after fillArchive, so that nothing it may have put there reaches the file.
    curArchive->Password.clear();
    // A store that failed is tried again with each save until the keyring accepts it.
    if (!passwordIsStored)
        passwordIsStored = Keyring::store(kPasswordName, storedPassword());
    // Without permission to write, curArchive is still brought up to date, but the file is
    // untouched and the result is false.
    return mayWrite && BinarySaver::SerializeObject(*curArchive, path());
}

// Asks the keyring only once; later calls answer from memory.
const std::string& ArchiveMgr::storedPassword() {
    if (!password)
        password = Keyring::load(kPasswordName);
    return *password;
}

void ArchiveMgr::storePassword(const std::string& newPassword) {
    // Before a password has been loaded or set, the member holds no value and equals no string, so
    // the first one goes through.
    if (password == newPassword)
        return;
    password = newPassword;
    // The stored password belongs to the file, so it stays as long as that does.
    if (mayWrite)
        passwordIsStored = Keyring::store(kPasswordName, newPassword);
}

void ArchiveMgr::onApplicationPause(bool paused) {
    log::info(">>>>>>>>>>>>>>>Archive Pause:{}", paused ? "True" : "False");
    if (paused) {
        // Saved before the exit message is sent, as a paused application may be ended without
        // another call.
        SaveArchive();
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Game_Exit);
    } else if (curArchive && fillArchive && isLongAgo(curArchive->lastOfflineTime)) {
        offerOfflineEarnings();
    }
}

void ArchiveMgr::onApplicationQuit() {
    log::info(">>>>>>>>>>>>>>>Archive Quit:");
    SaveArchive();
}

Path ArchiveMgr::path() const {
    return platform().dataFolder() / ArchiveName;
}

// Gives null both for a file that yields no archive and for an archive that lacks something the
// game needs, so ReadArchive handles the two alike.
Shared<Archive> ArchiveMgr::readPlayable() const {
    Shared<Archive> archive = BinarySaver::DeserializeObject(path());
    if (const std::optional<std::string> missing = archive ? findMissingRecord(*archive) : std::nullopt) {
        log::warning("The saved game lacks {}", *missing);
        return nullptr;
    }
    return archive;
}

void ArchiveMgr::moveFileAside() {
    const std::optional<Path> aside = unusedNameBeside(path());
    // Writing stays allowed only if the old file has really been renamed; otherwise the next save
    // would overwrite it.
    mayWrite = aside && platform().files().rename(path(), *aside);
    const LanguageMgr& language = LanguageMgr::getInst();
    if (mayWrite)
        platform().notify(language.formatForPlayer(kMovedAsideText, aside->string()));
    else
        platform().notify(language.formatForPlayer(kNeitherReadNorMovedText, path().string()));
}

// The limit itself counts: 299 seconds away are too few, 300 are enough. A clock that was set back
// gives a negative span and no offer.
bool ArchiveMgr::isLongAgo(std::int64_t offlineTime) {
    return GameDataUtils::getCurDayTotalSeconds() - offlineTime >= kSecondsAwayForOfflineEarnings;
}

void ArchiveMgr::offerOfflineEarnings() {
    // The panel is opened by the callback, so the message below does not wait for it.
    UIViewMgr::getInst().openUIGaussianBlur([] { UIViewMgr::getInst().OpenPanel(ViewName::OfflinePanel); });
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Offlineearning_Popup);
}

} // namespace tess
