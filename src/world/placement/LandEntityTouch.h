#pragma once

#include "engine/scene/Component.h"

namespace tess {

class LandEntity;
class MeshCollider;
class TriggerSensor;

/// Stands on each mesh of a land's model, with a collider on the land layer: it makes the land tappable, and feels
/// the lands that it overlaps.
class LandEntityTouch : public Component {
public:
    void Init(LandEntity& entity);

    LandEntity* CurLandEntity() const;

    /// Whether it overlaps no other land. From the first asking it keeps watch, until it is told to rest.
    bool IsTruePos();
    void rest();

    /// On, the collider is a convex trigger; off, it is the solid mesh.
    void acitveTrigger(bool isActive);
    /// The golden rim of a land with coins to collect.
    void activeHightLight(bool isActive);

private:
    Handle<LandEntity> curLandEntity;
    Handle<MeshCollider> col;
    Handle<TriggerSensor> sensor;
    bool isHighlighted = false;
};

} // namespace tess
