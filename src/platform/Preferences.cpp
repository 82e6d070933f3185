/*
 * Keeps the values in memory beside a copy of what was last loaded or saved, and writes the JSON
 * file if the two differ. Loading sorts values by their JSON type, and reading asks for exactly
 * the type that is held, so getInt() on a stored 1.5 gives the fallback.
 */
#include "platform/Preferences.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace tess {

using nlohmann::json;

void Preferences::load(const Files& files, const Path& file) {
    values_.clear();
    // With exceptions off, a text that fails to parse gives a discarded value, which is no object
    // and ends in the warning below.
    const json stored = json::parse(files.read(file).value_or("{}"), nullptr, false);
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            if (value.is_string())
                setString(key, value.get<std::string>());
            else if (value.is_number_integer())
                setInt(key, value.get<int>());
            else if (value.is_number_float())
                setFloat(key, value.get<float>());
        }
    } else {
        log::warning("{} is damaged: starting without preferences", file.string());
    }
    saved_ = values_;
}

bool Preferences::save(Files& files, const Path& file) {
    if (values_ == saved_)
        return true;
    json stored = json::object();
    for (const auto& [key, value] : values_)
        stored[key] = std::visit([](const auto& held) { return json(held); }, value);
    // Invalid UTF-8 is replaced, where dump() would otherwise throw. A failed write leaves saved_
    // as it was, so the next save() tries again.
    if (!files.writeAtomically(file, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n'))
        return false;
    saved_ = values_;
    return true;
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

int Preferences::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

} // namespace tess
