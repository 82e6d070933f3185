#pragma once

#include "platform/Platform.h"

#include <string_view>

namespace tess {

enum class PackCountry { Chinese = 1, Google = 2 };

/// The switches and settings of a build.
namespace GameConfig {

/// When set, purchases go ahead on a short balance and a bought fish ignores the tank's capacity.
inline constexpr bool isTestFree = false;
inline constexpr PackCountry packCountry = PackCountry::Google;
inline constexpr std::string_view GameName = "Tessavine";

// Sent with the directory query, the registration and the login.
inline constexpr std::string_view UserOrigin = "Harnlow1";
inline constexpr int GameType = 1;
inline constexpr std::string_view GameVersion = kAppVersion;

} // namespace GameConfig

namespace GameConst {

inline constexpr std::string_view START = "01_Loading";
inline constexpr std::string_view GAME_MAIN = "03_Game";
/// The height at which lands stand in the tank.
inline constexpr float Land_DelatY = -6.36f;

} // namespace GameConst

} // namespace tess
