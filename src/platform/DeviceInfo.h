#pragma once

#include "platform/Files.h"

#include <string>
#include <string_view>

namespace tess {

/// What the device says about itself.
struct DeviceInfo {
    std::string id; ///< 32 hex digits, the same at every start.
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string language = "English"; ///< As languageOfLocale() names it.
    bool networkReachable = true;
};

/// Asks the system. The id is drawn once and kept in the data folder, so it tells nothing about the machine.
DeviceInfo readDeviceInfo(Files& files, const Path& dataFolder);

/// "English", "ChineseSimplified", "French" and so on for a locale such as "zh_CN.UTF-8"; otherwise "Unknown".
std::string languageOfLocale(std::string_view locale);

} // namespace tess
