/*
 * Looks straight down from one part of a footprint for cells, and ties the part to one of them by
 * a handle on each side. Both handles are set and cleared here as a pair, so a taken cell is never
 * taken again. The ornament decides which hits count, so Init has to come before any look for
 * cells.
 */
#include "world/placement/OrnamentPosTrigger.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "framework/utils/LayersConst.h"
#include "world/placement/MaterialUtils.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosItem.h"

namespace tess {
namespace {

// An upright part looks from 0.4 above itself to 1.6 below, since the reach counts from the raised
// start.
constexpr float kStepUp = 0.4F;
constexpr float kReach = 2;
constexpr float kAboveEverything = 100;
constexpr std::uint32_t kCellLayers = LayersConst::getOpenLayer(LayersConst::OrnamentPos);

} // namespace

TESS_COMPONENT(OrnamentPosTrigger);

void OrnamentPosTrigger::Init(OrnamentEntity& entity) {
    curOrnamentEntity = entity;
    curModeMesh = node().get<MeshRenderer>();
    setCurMeshActive(false);
}

OrnamentEntity* OrnamentPosTrigger::ornament() const {
    return curOrnamentEntity.get();
}

OrnamentPosItem* OrnamentPosTrigger::curOrnamentPosItem() const {
    return heldCell.get();
}

void OrnamentPosTrigger::RefreshRayCheck() {
    release();
    cellBelow = nullptr;
    for (const RaycastHit& hit : castDown(kStepUp, kReach, kCellLayers)) {
        OrnamentPosItem* cell = curOrnamentEntity->foreignCellAt(hit);
        // A rejected hit gives null, so this waits for the first accepted one, even if its cell is
        // taken.
        if (!cellBelow)
            cellBelow = cell;
        // Without this test a further hit would lose the cell just taken, because testOranemntPos
        // releases first.
        if (!heldCell)
            testOranemntPos(cell);
    }
}

void OrnamentPosTrigger::testOranemntPos(OrnamentPosItem* cell) {
    release();
    if (cell && cell->isFree()) {
        heldCell = cell;
        cell->curOrnamentPosTrigger = this;
    }
}

void OrnamentPosTrigger::release() {
    if (const Handle<OrnamentPosItem> cell = std::exchange(heldCell, nullptr))
        cell->curOrnamentPosTrigger = nullptr;
}

std::optional<Vec3> OrnamentPosTrigger::getStandPos() const {
    for (const RaycastHit& hit : castDown(kAboveEverything, physics::kUnlimited, kCellLayers))
        if (const OrnamentPosItem* cell = curOrnamentEntity->foreignCellAt(hit))
            return cell->node().position();
    return std::nullopt;
}

std::optional<Vec3> OrnamentPosTrigger::getLandStandPos() const {
    const std::vector<RaycastHit> hits =
        castDown(kAboveEverything, physics::kUnlimited, LayersConst::getOpenLayer(LayersConst::Land));
    return hits.empty() ? std::nullopt : std::optional(hits.front().point);
}

void OrnamentPosTrigger::setCurMeshActive(bool isActive) const {
    if (!curModeMesh)
        return;
    curModeMesh->setEnabled(isActive);
    if (!isActive)
        return;
    // The held cell can lie under a taken one, and then its ground is the one to match.
    const OrnamentPosItem* shownOn = heldCell ? heldCell.get() : cellBelow.get();
    curModeMesh->setMaterial(MaterialUtils::footprint(canIdlePos(), shownOn ? shownOn->ground : std::nullopt));
}

MeshRenderer* OrnamentPosTrigger::CurModeMesh() const {
    return curModeMesh.get();
}

std::vector<RaycastHit> OrnamentPosTrigger::castDown(float height, float length, std::uint32_t layers) const {
    // The start is raised along the world's vertical, but the ray follows the part's own down, so
    // the two differ when it is tilted.
    return physics::raycastAll({node().position() + kUp * height, -node().up()}, length, layers);
}

} // namespace tess
