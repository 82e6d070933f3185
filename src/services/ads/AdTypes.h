#pragma once

#include <functional>
#include <string_view>

namespace tess {

enum class AdType { VantorAdsSdk = 0, GoogleAdSdk = 1, UnionAdSdk = 2, GDTAdSdk = 3 };
enum class AdPlayType { None = 0, Banner = 1, Insert = 2, Reward = 3 };
/// Only `reward` means that the ad was watched to its end.
enum class AdResultType { reward = 0, close = 1, Skipped = 2, click = 3, failed = 4 };

using AdCallback = std::function<void(AdResultType)>;

/// What an ad is watched for. The tag picks the analytics event that its start sends.
namespace AdPlacement {

inline constexpr std::string_view SkillRecharge = "SkillRecharge";
inline constexpr std::string_view Feed = "Feed";
inline constexpr std::string_view Luckychest = "Luckychest";
inline constexpr std::string_view Offlineearning_Double = "Offlineearning_Double";
inline constexpr std::string_view Task = "Task";
/// Its info text is the fish's id.
inline constexpr std::string_view AdsFish = "AdsFish";
/// Its info text is the group's id, "#" and the ornament's id.
inline constexpr std::string_view AdsOrnament = "AdsOrnament";

} // namespace AdPlacement

constexpr std::string_view nameOf(AdType type) {
    constexpr std::string_view kNames[] = {"VantorAdsSdk", "GoogleAdSdk", "UnionAdSdk", "GDTAdSdk"};
    return kNames[static_cast<int>(type)];
}

constexpr std::string_view nameOf(AdPlayType type) {
    constexpr std::string_view kNames[] = {"None", "Banner", "Insert", "Reward"};
    return kNames[static_cast<int>(type)];
}

constexpr std::string_view nameOf(AdResultType result) {
    constexpr std::string_view kNames[] = {"reward", "close", "Skipped", "click", "failed"};
    return kNames[static_cast<int>(result)];
}

} // namespace tess
