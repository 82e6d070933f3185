#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tess {

/// Integers and texts by name, where letter case does not count: "pid" finds "Pid".
class ActionParam {
public:
    using Value = std::variant<int, std::string>;

    ActionParam() = default;
    ActionParam(std::initializer_list<std::pair<std::string_view, Value>> initial);

    void Set(std::string_view key, Value value);
    /// Throws when there is no such integer.
    int GetInt(std::string_view key) const;
    std::optional<std::string> GetText(std::string_view key) const;

private:
    std::map<std::string, Value> values;
};

/// The values that an action has decoded from its reply.
struct ActionResult : ActionParam {
    /// Over a socket a reply with an error status is decoded too.
    bool Success = true;
};

} // namespace tess
