#pragma once

#include "platform/Files.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tess {

/// Small values by key that outlast a run. Changes stay in memory until save(), which the game calls when it saves the
/// tank, so that after a crash the two still agree. A key that is missing or of another type gives the fallback.
class Preferences {
public:
    /// A missing or damaged file gives an empty store.
    void load(const Files& files, const Path& file);
    /// Writes only if something has changed.
    bool save(Files& files, const Path& file);

    bool has(std::string_view key) const { return values_.contains(key); }
    std::string getString(std::string_view key, std::string fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;

    void setString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void setInt(const std::string& key, int value) { values_[key] = value; }
    void setFloat(const std::string& key, float value) { values_[key] = value; }
    void remove(const std::string& key) { values_.erase(key); }
    void clear() { values_.clear(); }

private:
    using Values = std::map<std::string, std::variant<std::string, int, float>, std::less<>>;

    template <class T>
    T get(std::string_view key, T fallback) const;

    Values values_;
    Values saved_;
};

} // namespace tess
