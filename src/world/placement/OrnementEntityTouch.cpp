/*
 * Gives a part of a model two trigger colliders, a hull and a box, and switches between them so
 * that only one is enabled after Init. A skinned part leaves Init without a box, and that empty
 * handle makes both switches do nothing.
 */
#include "world/placement/OrnementEntityTouch.h"

#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/utils/LayersConst.h"
#include "world/placement/OrnamentEntity.h"

#include <algorithm>

namespace tess {
namespace {

constexpr float kBoxGrowth = 1.2F;
constexpr float kNarrowestBox = 0.1F;
constexpr float kWidestBox = 4;

} // namespace

void OrnementEntityTouch::Init(OrnamentEntity& entity) {
    curOrnamentEntity = entity;
    node().setLayer(LayersConst::OrnamentTrigger);
    meshCollider = node().getOrAdd<MeshCollider>();
    meshCollider->setConvex(true);
    meshCollider->setTrigger(true);
    if (node().get<SkinnedMeshRenderer>())
        return;

    boxCollider = node().getOrAdd<BoxCollider>();
    boxCollider->setTrigger(true);
    const Vec3 size = boxCollider->size() * kBoxGrowth;
    // Growth comes before the limits: a width of 0.05 becomes 0.06 and then 0.1, one of 5 becomes
    // 6 and then 4. The height only grows.
    boxCollider->setSize(
        {std::clamp(size.x, kNarrowestBox, kWidestBox), size.y, std::clamp(size.z, kNarrowestBox, kWidestBox)});
    onUnSeleck();
}

OrnamentEntity* OrnementEntityTouch::CurOrnamentEntity() const {
    return curOrnamentEntity.get();
}

void OrnementEntityTouch::onSelect() const {
    if (!boxCollider)
        return;
    boxCollider->setEnabled(true);
    meshCollider->setEnabled(false);
}

void OrnementEntityTouch::onUnSeleck() const {
    if (!boxCollider)
        return;
    boxCollider->setEnabled(false);
    meshCollider->setEnabled(true);
}

} // namespace tess
