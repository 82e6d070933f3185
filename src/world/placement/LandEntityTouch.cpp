/*
 * Watches one mesh of a land for contact with other lands, and adds or removes a rim material on
 * it. Init comes first, since it makes the collider and the sensor that the other methods use, and
 * it leaves the sensor at rest.
 */
#include "world/placement/LandEntityTouch.h"

#include "engine/physics/TriggerSensor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/utils/LayersConst.h"
#include "world/placement/LandEntity.h"

#include <algorithm>

namespace tess {

void LandEntityTouch::Init(LandEntity& entity) {
    curLandEntity = entity;
    node().setLayer(LayersConst::Land);
    col = node().getOrAdd<MeshCollider>();
    acitveTrigger(true);
    sensor = node().getOrAdd<TriggerSensor>();
    sensor->setLayers(LayersConst::getOpenLayer(LayersConst::Land));
    rest();
}

LandEntity* LandEntityTouch::CurLandEntity() const {
    return curLandEntity.get();
}

bool LandEntityTouch::IsTruePos() {
    sensor->setEnabled(true);
    sensor->sense();
    return std::ranges::none_of(sensor->touching(), [this](const Handle<Collider>& collider) {
        // Meshes of the same land may overlap one another, so only a touch that belongs to a
        // different land counts.
        const auto* other = collider->node().get<LandEntityTouch>();
        return other && other->curLandEntity != curLandEntity;
    });
}

void LandEntityTouch::rest() {
    sensor->setEnabled(false);
}

void LandEntityTouch::acitveTrigger(bool isActive) {
    col->setConvex(isActive);
    col->setTrigger(isActive);
}

void LandEntityTouch::activeHightLight(bool isActive) {
    // A repeated call must stop here: a second push would add the rim twice, and a second pop
    // would remove one of the mesh's own materials.
    if (std::exchange(isHighlighted, isActive) == isActive)
        return;
    auto& renderer = node().require<Renderer>();
    Materials materials = renderer.materials();
    if (isActive)
        materials.push_back(Material::load("Material/SM_TransparentRim"));
    else
        materials.pop_back();
    renderer.setMaterials(std::move(materials));
}

} // namespace tess
