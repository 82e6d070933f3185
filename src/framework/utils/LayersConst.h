#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The layers that nodes are put on, for cameras and physics queries to pick from.
namespace tess::LayersConst {

inline constexpr int Default = 0;
inline constexpr int TransparentFx = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int PostProcessing = 8;
inline constexpr int Plane = 9;
inline constexpr int FishWall = 10;
inline constexpr int Land = 11;
inline constexpr int OrnamentPos = 12;
inline constexpr int OrnamentTrigger = 13;
inline constexpr int OrnamentTrigger2 = 14;
inline constexpr int Fish = 15;
inline constexpr int OrnamentPlane = 16;
inline constexpr int Fx = 18;

/// The mask that holds only one layer.
constexpr std::uint32_t getOpenLayer(int layerIndex) {
    return 1U << (static_cast<unsigned>(layerIndex) % 32);
}

/// The empty mask, whatever the layer.
constexpr std::uint32_t getCloseLayer(int /*layerIndex*/) {
    return 0;
}

/// The layer that one of the names above stands for.
std::optional<int> find(std::string_view name);

} // namespace tess::LayersConst
