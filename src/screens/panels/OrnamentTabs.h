#pragma once

#include "config/rows/OrnamentInfo.h"

#include <array>

namespace tess {

/// The types of ornament in the order of their tabs, which follow the lands' in the catalogue and in the album.
inline constexpr std::array kOrnamentTabs{OrnamentType::Plant, OrnamentType::Stone, OrnamentType::Treasures,
                                          OrnamentType::Rock, OrnamentType::Special};

} // namespace tess
