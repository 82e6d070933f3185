#include "framework/storage/PlayerprefsMg.h"

#include "platform/Log.h"

namespace tess {
namespace {

template <class Table>
auto* slotOf(Table& table, std::string_view key) {
    const auto entry = table.find(key);
    if (entry == table.end())
        log::error("PlayerprefsStr 不存在对应的Key值{}", key);
    return entry != table.end() ? &entry->second : nullptr;
}

} // namespace

void PlayerprefsMg::Set(std::string_view strKey, std::any objValue) {
    if (std::any* slot = slotOf(values, strKey))
        *slot = std::move(objValue);
}

std::any PlayerprefsMg::Get(std::string_view strKey) const {
    const std::any* slot = slotOf(values, strKey);
    return slot ? *slot : std::any();
}

void PlayerprefsMg::reportWrongType(std::string_view key, const std::type_info& stored, const std::type_info& asked) {
    log::error("PlayerprefsMg Key值为{} 对应类型为{} 但是获取类型为{}", key, stored.name(), asked.name());
}

} // namespace tess
