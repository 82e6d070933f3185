#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tess {

/// A small map that keeps its entries in the order they were added, as the save does. Lookups are linear, and adding
/// an entry invalidates references to the others.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial)
            (*this)[entry.first] = entry.second;
    }

    /// The value of a key, which is added with a default value when it is missing.
    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries.emplace_back(key, Value{}).second;
    }

    /// The value of a key that must be there; throws std::out_of_range otherwise.
    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end())
            throw std::out_of_range("the dictionary has no such key");
        return found->second;
    }

    auto find(const Key& key) { return std::ranges::find(entries, key, &Entry::first); }
    auto find(const Key& key) const { return std::ranges::find(entries, key, &Entry::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    bool erase(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool operator==(const Dictionary&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace tess
