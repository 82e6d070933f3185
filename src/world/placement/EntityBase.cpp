/*
 * Carries out what lands and ornaments share: showing cells, finding riders, painting the model,
 * going back to earlier places and playing the appear effect. The Init methods fill the fields
 * that the others read. InitMat() has to run before the model is painted, because it notes
 * whatever material a renderer has at that moment as its own, and ReSetMaterial() restores from
 * that list.
 */
#include "world/placement/EntityBase.h"

#include "framework/resources/ResourcesMgr.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/MapEntity.h"
#include "world/placement/MaterialUtils.h"
#include "world/placement/OrnamentEntity.h"

namespace tess {
namespace {

constexpr std::string_view kAppearEffect = "Effects_DecorationAppears";

} // namespace

MapEntity* EntityBase::MapEntity() const {
    return mapEntity.get();
}

void EntityBase::onActiveMap(bool isActive) const {
    if (mapEntity)
        mapEntity->onEntityMapActive(isActive);
}

std::vector<OrnamentEntity*> EntityBase::riders() const {
    std::vector<OrnamentEntity*> found;
    for (const Node& child : node().children())
        if (auto* ornament = child.get<OrnamentEntity>())
            found.push_back(ornament);
    return found;
}

void EntityBase::recordOrnaments() {
    // A rider whose IsStartTrigger() holds is skipped along with everything on it, since the walk
    // climbs only through riders that it settles.
    for (OrnamentEntity* rider : riders())
        if (!rider->IsStartTrigger()) {
            rider->settleOn(*this, true);
            rider->recordOrnaments();
        }
}

void EntityBase::setRed() {
    setStandardColor(MaterialUtils::Mat_Red());
}

void EntityBase::setGreen() {
    setStandardColor(MaterialUtils::Mat_Green());
}

void EntityBase::setStandardColor(const std::shared_ptr<Material>& mat) {
    for (const Part& part : parts)
        part.renderer->setMaterial(mat);
}

void EntityBase::ReSetMaterial() {
    for (const Part& part : parts)
        part.renderer->setMaterial(part.ownMaterial);
}

// With the places A, B, C it drops C, moves to B and drops B as well, which leaves A; a caller
// that settles the entity there pushes B again. With A alone it moves to A and keeps it.
void EntityBase::PopMovePos() {
    if (curMovePosStack.empty())
        return;
    if (curMovePosStack.size() > 1)
        curMovePosStack.pop_back();
    node().setPosition(curMovePosStack.back());
    if (curMovePosStack.size() > 1)
        curMovePosStack.pop_back();
}

// Ending an effect that was never made creates nothing, yet the effect camera is still switched.
void EntityBase::activeCreateFx(bool isActive) {
    if (isActive && !createFx) {
        createFx = ResourcesMgr::getEffect(kAppearEffect, &node());
        if (createFx) {
            createFx->setLocalPosition(Vec3(0));
            createFx->setLocalScale(fxScale);
        }
    }
    if (createFx) {
        // Layer 0 leaves the effect on the layers that its template gives it.
        if (fxLayer != 0)
            createFx->setLayerRecursively(fxLayer);
        createFx->setActive(isActive);
    }
    FishTankMgr::getInst().CameraController().activeFxCamera(isActive);
}

void EntityBase::InitMat() {
    parts.clear();
    for (Renderer* renderer : ModeTr().getAllInChildren<Renderer>())
        parts.push_back({renderer, renderer->material()});
}

void EntityBase::InitMapEneity(MapEntityType type) {
    Node* maps = node().find("Maps");
    if (!maps)
        return;
    // An entity without a "Maps" node returns above and keeps a null mapEntity, which
    // onActiveMap() accepts.
    mapEntity = maps->getOrAdd<tess::MapEntity>();
    mapEntity->Init(type, *this);
    onActiveMap(FishTankMgr::getInst().IsEditorMode());
}

void EntityBase::InitCreateFx(int layer, float scale) {
    fxLayer = layer;
    fxScale = scale;
    createFx = node().find(kAppearEffect);
    if (createFx)
        createFx->setActive(false);
}

} // namespace tess
