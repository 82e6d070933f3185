#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tess::server {

/// A request of the game, taken apart.
struct Request {
    int msgId = 0;
    int actionId = 0;
    bool isSigned = false;
    std::map<std::string, std::string, std::less<>> fields;

    /// From the posted text, "d=..." or "?d=...". Anything else gives a request that is not signed.
    static Request parse(std::string_view posted);

    /// Empty for a field that is not there.
    std::string field(std::string_view name) const;

    /// The bytes of a reply to this request.
    std::string reply(std::string_view body, int status = 0, std::string_view description = {}) const;
};

/// The time in UTC, as replies carry it.
std::string timeText();

} // namespace tess::server
