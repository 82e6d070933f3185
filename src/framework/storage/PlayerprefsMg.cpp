/*
 * Stores values of any type under a fixed set of keys, checking the key on both writing and
 * reading.
 */
#include "framework/storage/PlayerprefsMg.h"

#include "engine/core/TypeName.h"
#include "platform/Log.h"

#include <algorithm>

namespace tess {
namespace {

// A new key must be added to GetAllKey, or Set drops its value and Get returns an empty one.
bool accepts(std::string_view key) {
    const bool isKnown = std::ranges::count(PlayerprefsMg::GetAllKey(), key) > 0;
    if (!isKnown)
        log::error("PlayerprefsStr 不存在对应的Key值{}", key);
    return isKnown;
}

} // namespace

void PlayerprefsMg::Set(std::string_view strKey, std::any objValue) {
    if (accepts(strKey))
        m_Playerprefs_Dic[std::string(strKey)] = std::move(objValue);
}

std::any PlayerprefsMg::Get(std::string_view strKey) const {
    const auto entry = m_Playerprefs_Dic.find(strKey);
    // The key check also runs when nothing was found, so that an unknown key is logged.
    return accepts(strKey) && entry != m_Playerprefs_Dic.end() ? entry->second : std::any();
}

void PlayerprefsMg::reportWrongType(std::string_view key, const std::type_info& stored, const std::type_info& asked) {
    log::error("PlayerprefsMg Key值为{} 对应类型为{} 但是获取类型为{}", key, typeName(stored), typeName(asked));
}

} // namespace tess
