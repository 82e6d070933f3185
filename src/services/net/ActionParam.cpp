/*
 * Stores values under lower-cased keys, and the lookups lower their key the same way, which is
 * what makes letter case irrelevant.
 */
#include "services/net/ActionParam.h"

#include "platform/Parsing.h"

namespace tess {

// Of two keys that differ only in case, the later one wins.
ActionParam::ActionParam(std::initializer_list<std::pair<std::string_view, Value>> initial) {
    for (const auto& [key, value] : initial)
        Set(key, value);
}

void ActionParam::Set(std::string_view key, Value value) {
    values[lowerCase(key)] = std::move(value);
}

int ActionParam::GetInt(std::string_view key) const {
    return std::get<int>(values.at(lowerCase(key)));
}

// An absent key gives nothing, but an integer under that key makes std::get throw.
std::optional<std::string> ActionParam::GetText(std::string_view key) const {
    const auto found = values.find(lowerCase(key));
    return found == values.end() ? std::nullopt : std::optional(std::get<std::string>(found->second));
}

void ActionParam::Foreach(const std::function<void(const std::string&, const Value&)>& visit) const {
    for (const auto& [key, value] : values)
        visit(key, value);
}

} // namespace tess
