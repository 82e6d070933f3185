#pragma once

#include "engine/scene/Component.h"

namespace tess {

class EntityBase;
class OrnamentPosTrigger;

/// One cell of a MapEntity. Its node is inactive, and only marks the place.
class OrnamentPosItem : public Component {
public:
    /// The part of a footprint that stands on it. A cell is free again once that is destroyed.
    Handle<OrnamentPosTrigger> curOrnamentPosTrigger;
    bool canIdleCoin = true;

    void Init(Handle<EntityBase> owner) { orginParent = owner; }

    /// The land or ornament whose cell it is.
    Handle<EntityBase> OrginParent() const { return orginParent; }
    bool isFree() const { return !curOrnamentPosTrigger; }

private:
    Handle<EntityBase> orginParent;
};

} // namespace tess
