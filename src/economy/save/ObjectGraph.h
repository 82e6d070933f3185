#pragma once

#include "economy/save/Archive.h"
#include "economy/save/nrbf/CollectionForms.h"

/// Turns any record into an MS-NRBF stream and back. This header is costly to compile; for the archive itself
/// "ArchiveCodec.h" has it ready made.
namespace tess::nrbf {

// clang-format off
template <> inline constexpr std::string_view kEnumName<GiftType> = "GiftType";
template <> inline constexpr std::string_view kEnumName<LandUserType> = "LandUserType";
template <> inline constexpr std::string_view kEnumName<OrnamentUserType> = "OrnamentUserType";
template <> inline constexpr std::string_view kEnumName<SkillState> = "SkillState";
template <> inline constexpr std::string_view kEnumName<TaskType> = "TaskType";
template <> inline constexpr std::string_view kEnumName<TreasureBoxState> = "TreasureBoxState";
template <> inline constexpr std::string_view kEnumName<UserFishType> = "UserFishType";
template <> inline constexpr std::string_view kEnumName<UserTaskRewardType> = "UserTaskRewardType";
// clang-format on

template <Record T>
std::string serialize(const T& root) {
    Writer out;
    return out.write([&](std::int32_t id) { Form<T>::writeObject(out, root, id); });
}

/// Never null: throws FormatError unless the bytes are a graph whose root is a T. No record holds one of its own
/// kind, so however the stream's references loop, reading goes no deeper than the records do.
template <Record T>
Shared<T> deserialize(std::string_view bytes) {
    Reader in(bytes);
    return read<Shared<T>>(in, in.root());
}

} // namespace tess::nrbf
