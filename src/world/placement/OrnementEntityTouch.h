#pragma once

#include "engine/scene/Component.h"

namespace tess {

class BoxCollider;
class MeshCollider;
class OrnamentEntity;

/// Stands on each part of an ornament's model and makes it tappable: by its hull, or while it is selected by a roomier
/// box. A skinned part has only the hull.
class OrnementEntityTouch : public Component {
public:
    void Init(OrnamentEntity& entity);

    OrnamentEntity* CurOrnamentEntity() const;

    /// The roomier box, while the ornament is selected. A skinned part keeps its hull.
    void onSelect() const;
    void onUnSeleck() const;
    /// A part never stands in the way of its ornament's place.
    bool IsTruePos() const { return true; }

private:
    Handle<OrnamentEntity> curOrnamentEntity;
    Handle<MeshCollider> meshCollider;
    Handle<BoxCollider> boxCollider;
};

} // namespace tess
