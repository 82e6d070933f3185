/*
 * Finds a layer's number by comparing the name with a fixed table. The match is exact, letter case
 * included, and an unknown name gives no value.
 */
#include "framework/utils/LayersConst.h"

#include <utility>

namespace tess {

std::optional<int> LayersConst::find(std::string_view name) {
    // A constant added to the header needs a row here too, or its name will not be found.
    constexpr std::pair<std::string_view, int> kLayers[] = {
        {"Default", Default},
        {"TransparentFx", TransparentFx},
        {"IgnoreRaycast", IgnoreRaycast},
        {"Water", Water},
        {"UI", UI},
        {"PostProcessing", PostProcessing},
        {"Plane", Plane},
        {"FishWall", FishWall},
        {"Land", Land},
        {"OrnamentPos", OrnamentPos},
        {"OrnamentTrigger", OrnamentTrigger},
        {"OrnamentTrigger2", OrnamentTrigger2},
        {"Fish", Fish},
        {"OrnamentPlane", OrnamentPlane},
        {"Fx", Fx},
    };
    for (const auto& [layerName, layer] : kLayers) {
        if (layerName == name)
            return layer;
    }
    return std::nullopt;
}

} // namespace tess
