/*
 * Gathers the services of the device in one object and makes it the one that platform(), input()
 * and rng() reach. Platforms nest: the constructor remembers the former current one and the
 * destructor brings it back, so they must go in the reverse order of their making. Failures and
 * notices are logged at once and held until they are asked for.
 */
#include "platform/Platform.h"

#include "platform/Folders.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

namespace tess {
namespace {

constexpr std::string_view kPreferencesFile = "preferences.json";

Platform* current = nullptr;

} // namespace

// Members are initialised in the order of their declaration: usesOwnDataFolder_ must come before
// dataFolder_, and that before lock_. The preferences are read once the folder is locked. Becoming
// current is the last step, so a constructor that throws leaves the former Platform in place.
Platform::Platform(const PlatformOptions& options)
    : profile_(options.profile), screenSize_(options.screenSize), usesOwnDataFolder_(options.dataFolder.empty()),
      dataFolder_(usesOwnDataFolder_ ? usersDataFolder() : std::filesystem::absolute(options.dataFolder)),
      assetFolder_(options.assetFolder.empty() ? findAssetFolder() : options.assetFolder),
      lock_(std::make_unique<DataFolderLock>(dataFolder_)), clock_(options.virtualClock),
      input_(std::make_unique<Input>(profile_)),
      random_(std::make_unique<Random>(options.seed ? *options.seed : std::random_device()())),
      files_(std::make_unique<Files>()) {
    preferences_.load(*files_, dataFolder_ / kPreferencesFile);
    outer_ = std::exchange(current, this);
}

Platform::~Platform() {
    current = outer_;
}

DeviceInfo& Platform::device() {
    if (!device_)
        device_ = readDeviceInfo(*files_, dataFolder_);
    return *device_;
}

void Platform::savePreferences() {
    preferences_.save(*files_, dataFolder_ / kPreferencesFile);
}

void Platform::beginFrame(double seconds) {
    clock_.advance(seconds);
    input_->nextFrame();
}

void Platform::fail(std::string reason) {
    log::error("{}", reason);
    if (!failure_)
        failure_ = std::move(reason);
}

void Platform::notify(std::string message) {
    log::warning("{}", message);
    notices_.push_back(std::move(message));
}

std::vector<std::string> Platform::takeNotices() {
    return std::exchange(notices_, {});
}

Platform& platform() {
    if (!current) {
        std::fputs("There is no Platform. A test makes one with TestPlatform.\n", stderr);
        std::abort();
    }
    return *current;
}

Input& input() {
    return platform().input();
}

Random& rng() {
    return platform().random();
}

} // namespace tess
