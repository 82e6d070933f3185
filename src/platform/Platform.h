#pragma once

#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tess {

class DataFolderLock;
class Input;
class Random;

inline constexpr std::string_view kAppVersion = "1.0.0";

struct PlatformOptions {
    Path dataFolder;  ///< Empty for the user's own.
    Path assetFolder; ///< Empty for the one that came with the program.
    Profile profile = Profile::Desktop;
    glm::ivec2 screenSize{1280, 720};
    std::optional<std::uint64_t> seed;     ///< Without one every run differs.
    std::optional<LocalTime> virtualClock; ///< Where a virtual clock starts; without it the clock is real.
};

/// Everything the game knows of the device it runs on. While one exists, platform() is that one; it outlives the
/// world that runs on it and belongs to the main thread. The constructor locks the data folder or throws StartupError.
class Platform {
public:
    explicit Platform(const PlatformOptions& options);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    Profile profile() const { return profile_; }
    bool isPhone() const { return profile_ == Profile::Phone; }

    Clock& clock() { return clock_; }
    Input& input() { return *input_; }
    Random& random() { return *random_; }
    /// Read when first asked for. A test may change it.
    DeviceInfo& device();

    /// In pixels.
    glm::ivec2 screenSize() const { return screenSize_; }
    void setScreenSize(glm::ivec2 size) { screenSize_ = size; }

    Files& files() { return *files_; }
    void setFiles(std::unique_ptr<Files> files) { files_ = std::move(files); }
    const Path& assetFolder() const { return assetFolder_; }
    const Path& dataFolder() const { return dataFolder_; }
    /// False when another data folder was named: the user's keyring is then left alone too.
    bool usesOwnDataFolder() const { return usesOwnDataFolder_; }

    Preferences& preferences() { return preferences_; }
    void savePreferences();

    /// Takes in the input that has arrived and lets a virtual clock run on. Comes before every frame of the world.
    void beginFrame(double seconds);

    /// Ends the game after this frame, as closing the window does.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Ends the game after this frame with a message for the player and without saving. The first reason is kept.
    void fail(std::string reason);
    const std::optional<std::string>& failure() const { return failure_; }

    /// Tells the player something outside the game's own screens, which may not be up yet. The game goes on.
    void notify(std::string message);
    /// Hands over the notices that have not been shown yet.
    std::vector<std::string> takeNotices();

private:
    Profile profile_;
    glm::ivec2 screenSize_;
    bool usesOwnDataFolder_;
    Path dataFolder_;
    Path assetFolder_;
    std::unique_ptr<DataFolderLock> lock_;
    Clock clock_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Files> files_;
    Preferences preferences_;
    std::optional<DeviceInfo> device_;
    bool quitRequested_ = false;
    std::optional<std::string> failure_;
    std::vector<std::string> notices_;
    Platform* outer_ = nullptr;
};

/// The newest Platform that still exists. Asking without one is a programming error and aborts.
Platform& platform();

} // namespace tess
