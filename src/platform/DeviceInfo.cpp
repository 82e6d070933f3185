/*
 * Describes the device by an id kept in a file, the system's names from uname(), and a language
 * worked out from the locale variables. readDeviceInfo() puts these together, and has the id file
 * written when it holds no valid id.
 */
#include "platform/DeviceInfo.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <random>

namespace tess {
namespace {

constexpr std::size_t kIdLength = 32;

// The first match counts, so a region comes before its language.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"en", "English"},
    {"C", "English"},
    {"POSIX", "English"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
};

std::string_view usersLocale() {
    // LC_ALL overrides the other two, and an empty variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

std::string keptId(Files& files, const Path& file) {
    std::string id = files.read(file).value_or("");
    // A missing file reads as empty and fails the length test, as does an id with a newline after
    // it.
    if (id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos)
        return id;
    id.clear();
    std::random_device entropy;
    // Each draw gives eight padded digits, so four draws fill the 32 characters.
    while (id.size() < kIdLength)
        id += fmt::format("{:08x}", entropy());
    files.writeAtomically(file, id);
    return id;
}

} // namespace

std::string languageOfLocale(std::string_view locale) {
    // "zh_TW.UTF-8" is cut to zh_TW and zh, and the zh_TW row matches first; "de_AT@euro" matches
    // by de alone and gives German.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [code, name] : kLanguages)
        if (code == withRegion || code == language)
            return std::string(name);
    return "Unknown";
}

DeviceInfo readDeviceInfo(Files& files, const Path& dataFolder) {
    // Zeroed, so that the names are empty strings if uname() fails.
    utsname system{};
    ::uname(&system);
    return {.id = keptId(files, dataFolder / "device-id"),
            .name = system.nodename,
            .model = fmt::format("{} {}", system.sysname, system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .language = languageOfLocale(usersLocale())};
}

} // namespace tess
