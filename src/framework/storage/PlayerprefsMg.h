#pragma once

#include "framework/Singleton.h"

#include <any>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tess {

/// The keys that PlayerprefsMg accepts.
namespace PlayerprefsStr {
inline constexpr std::string_view OpenBuySkillInfo = "OpenBuySkillInfo";
inline constexpr std::string_view RevivePopupsToShopInfo = "RevivePopupsToShopInfo";
} // namespace PlayerprefsStr

/// A table of values that lasts for one run: nothing reaches the device's preference store. An unknown key or a value
/// of another type than the one asked for is logged and gives nothing.
class PlayerprefsMg : public Singleton<PlayerprefsMg> {
public:
    static constexpr std::array<std::string_view, 2> GetAllKey() {
        return {PlayerprefsStr::OpenBuySkillInfo, PlayerprefsStr::RevivePopupsToShopInfo};
    }

    void Set(std::string_view strKey, std::any objValue);

    /// Empty when nothing is stored.
    std::any Get(std::string_view strKey) const;

    template <class T>
    std::optional<T> Get(std::string_view strKey) const {
        const std::any value = Get(strKey);
        if (const T* typed = std::any_cast<T>(&value))
            return *typed;
        if (value.has_value())
            reportWrongType(strKey, value.type(), typeid(T));
        return std::nullopt;
    }

private:
    static void reportWrongType(std::string_view key, const std::type_info& stored, const std::type_info& asked);

    std::map<std::string, std::any, std::less<>> m_Playerprefs_Dic;
};

} // namespace tess
