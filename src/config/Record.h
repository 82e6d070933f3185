#pragma once

#include <memory>
#include <string_view>
#include <vector>

/// Lists a record's stored members, in the order of the save and of its sheet's columns. The configuration asset, the
/// importer and the save all follow from this one list, through "config/Members.h". The names are part of the formats.
/// A record must be default-constructible; a member that is not listed is not stored.
#define TESS_RECORD(Name, ...)                                                                                         \
    static constexpr std::string_view kRecordName = #Name;                                                             \
    static constexpr std::string_view kMemberNames = #__VA_ARGS__;                                                     \
    template <class Visitor>                                                                                           \
    void withMembers(Visitor&& visitor) {                                                                              \
        visitor(__VA_ARGS__);                                                                                          \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void withMembers(Visitor&& visitor) const {                                                                        \
        visitor(__VA_ARGS__);                                                                                          \
    }

namespace tess {

/// A record has an identity: the save, the controllers and the screens all hold the same one.
template <class T>
using Shared = std::shared_ptr<T>;

template <class T>
using SharedList = std::vector<Shared<T>>;

} // namespace tess
