/*
 * Adds state keys for the lands and ornaments on show and for the editor mode. Without their
 * controller the counts read 0, and without a tank the mode reads false, so reading the state
 * works in any scene. The random player's audit relies on both counts.
 */
#include "play/Commands.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"

#include <nlohmann/json.hpp>

namespace tess {
namespace {

// A scene other than the game's has no tank.

Json landsShown() {
    const auto* lands = world().find<FT_LandController>();
    return lands ? lands->CurLandEntityLst().size() : 0;
}

Json ornamentsShown() {
    const auto* ornaments = world().find<FT_OrnamentController>();
    return ornaments ? ornaments->CurOrnamentEntityLst().size() : 0;
}

Json editorMode() {
    const auto* tank = world().find<FishTankMgr>();
    return tank != nullptr && tank->IsEditorMode();
}

const StateKeys kKeys{
    {"landsShown", landsShown},
    {"ornamentsShown", ornamentsShown},
    {"editorMode", editorMode},
};

} // namespace
} // namespace tess
