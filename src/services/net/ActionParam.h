#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

    /// Both give the keys in lower case.
    std::vector<std::pair<std::string, Value>> ToArray() const { return {values.begin(), values.end()}; }
    void Foreach(const std::function<void(const std::string& key, const Value& value)>& visit) const;

    /// Beside the named values there is room for one without a name. Asking for it throws while there is none.
    bool HasValue() const { return unnamed.has_value(); }
    const Value& GetValue() const { return unnamed.value(); }
    void SetValue(Value value) { unnamed = std::move(value); }

private:
    std::map<std::string, Value> values;
    std::optional<Value> unnamed;
};

/// The values that an action has decoded from its reply.
struct ActionResult : ActionParam {
    /// Over a socket a reply with an error status is decoded too.
    bool Success = true;
};

} // namespace tess
