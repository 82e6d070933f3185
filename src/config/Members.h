#pragma once

#include "config/Record.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Walks the members that TESS_RECORD lists. Only the code of a format needs this header.
namespace tess {

template <class T>
concept Record = requires {
    T::kRecordName;
};

template <Record T>
constexpr std::size_t kMemberCount = static_cast<std::size_t>(std::ranges::count(T::kMemberNames, ',')) + 1;

template <Record T>
constexpr auto splitMemberNames() {
    std::array<std::string_view, kMemberCount<T>> names;
    std::string_view rest = T::kMemberNames;
    for (std::string_view& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find(','));
        rest.remove_prefix(name.size());
    }
    return names;
}

template <Record T>
constexpr auto kMembersOf = splitMemberNames<T>();

/// How many members of a row its sheet fills: all of them, unless run-time fields follow its `kColumnCount` columns.
template <Record T>
constexpr std::size_t columnCount() {
    if constexpr (requires { T::kColumnCount; })
        return T::kColumnCount;
    else
        return kMemberCount<T>;
}

template <class T, class Visit, std::size_t... Index>
void visitMembers(T& record, Visit& visit, std::index_sequence<Index...>) {
    record.withMembers([&](auto&... members) {
        const auto all = std::tie(members...);
        (visit(kMembersOf<std::remove_const_t<T>>[Index], std::get<Index>(all)), ...);
    });
}

/// Calls `visit(name, member)` for each member of a record, const or not, in order.
template <class T, class Visit>
void forEachMember(T& record, Visit&& visit) {
    visitMembers(record, visit, std::make_index_sequence<kMemberCount<std::remove_const_t<T>>>());
}

/// The same for the columns of a row.
template <class T, class Visit>
void forEachColumn(T& row, Visit&& visit) {
    visitMembers(row, visit, std::make_index_sequence<columnCount<std::remove_const_t<T>>()>());
}

} // namespace tess
