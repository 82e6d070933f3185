#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tess {

template <class T>
bool contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::ranges::find(list, item) != list.end();
}

/// False when the item is there already.
template <class T>
bool addOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (contains(list, item))
        return false;
    list.push_back(item);
    return true;
}

/// False when the item is not there.
template <class T>
bool removeFirst(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// The first record that matches, or null.
template <class Pointer, class Predicate>
Pointer firstOf(const std::vector<Pointer>& records, Predicate matches) {
    const auto found = std::ranges::find_if(records, [&](const Pointer& record) { return matches(*record); });
    return found == records.end() ? nullptr : *found;
}

template <class Pointer, class Predicate>
int countOf(const std::vector<Pointer>& records, Predicate matches) {
    return static_cast<int>(std::ranges::count_if(records, [&](const Pointer& record) { return matches(*record); }));
}

/// The sum of one column over the rows of owned fish, lands or ornaments.
template <class Pointer, class Row>
std::int64_t sumOf(const std::vector<Pointer>& records, int Row::*column) {
    std::int64_t sum = 0;
    for (const Pointer& record : records)
        sum += record->row().*column;
    return sum;
}

} // namespace tess
