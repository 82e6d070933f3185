/*
 * Names each sound once as a constant, so that callers of AudioMgr need not repeat the asset's
 * text.
 */
#pragma once

#include <string_view>

/// The names of the game's sounds, for AudioMgr.
namespace tess::Sound {

// ResourcesMgr::getAudio puts "Sounds/" in front, so this one is loaded as "Sounds/bgm". The
// value, not the constant's name, selects the asset: change a value here only together with the
// asset it names.
inline constexpr std::string_view kMusic = "bgm";
inline constexpr std::string_view kGetEarning = "2_getEarning";
inline constexpr std::string_view kGetDiamond = "3_getDiamond";
inline constexpr std::string_view kCreateFish = "4_createFish";
inline constexpr std::string_view kClickUI = "5_clickUI";
inline constexpr std::string_view kUpgradeWater = "6_upgradeWater";
inline constexpr std::string_view kUpgradeSkill = "7_unLockupgradeSkill";
inline constexpr std::string_view kUseSkill = "8_useSkill";
inline constexpr std::string_view kUseKnapsack = "9_useKnpsack";
inline constexpr std::string_view kGetKnapsack = "10_getKnapsack";
inline constexpr std::string_view kOpenBox = "11_openBox1";
inline constexpr std::string_view kCameraClick = "12_cameraClick";
inline constexpr std::string_view kBuyOrnament = "13_buyOrnament";
inline constexpr std::string_view kGetDoubleReward = "14_getDoubleReward";
inline constexpr std::string_view kClickScreen = "15_clickScreen";

} // namespace tess::Sound
