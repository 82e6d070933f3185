#include "world/placement/OrnamentPosTrigger.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "framework/utils/LayersConst.h"
#include "world/placement/MaterialUtils.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosItem.h"

namespace tess {
namespace {

constexpr float kStepUp = 0.4F;
constexpr float kReach = 2;
constexpr float kAboveEverything = 100;

} // namespace

TESS_COMPONENT(OrnamentPosTrigger);

void OrnamentPosTrigger::Init(OrnamentEntity& entity) {
    curOrnamentEntity = entity;
    curModeMesh = node().get<MeshRenderer>();
    setCurMeshActive(false);
}

OrnamentPosItem* OrnamentPosTrigger::curOrnamentPosItem() const {
    return heldCell.get();
}

void OrnamentPosTrigger::RefreshRayCheck() {
    release();
    for (const RaycastHit& hit : castDown(kStepUp, kReach))
        if (!heldCell)
            testOranemntPos(curOrnamentEntity->foreignCellAt(hit));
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

OrnamentPosItem* OrnamentPosTrigger::standCell() const {
    for (const RaycastHit& hit : castDown(kAboveEverything, physics::kUnlimited))
        if (OrnamentPosItem* cell = curOrnamentEntity->foreignCellAt(hit))
            return cell;
    return nullptr;
}

void OrnamentPosTrigger::setCurMeshActive(bool isActive) const {
    if (!curModeMesh)
        return;
    curModeMesh->setEnabled(isActive);
    if (isActive)
        curModeMesh->setMaterial(MaterialUtils::footprint(canIdlePos()));
}

std::vector<RaycastHit> OrnamentPosTrigger::castDown(float height, float length) const {
    return physics::raycastAll({node().position() + kUp * height, -node().up()}, length,
                               LayersConst::getOpenLayer(LayersConst::OrnamentPos));
}

} // namespace tess
