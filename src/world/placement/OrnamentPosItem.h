#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tess {

class Attributes;
class EntityBase;
class OrnamentPosTrigger;

/// One cell of a MapEntity. Its node is inactive, and only marks the place.
class OrnamentPosItem : public Component {
public:
    static void describe(Attributes& attributes);

    /// The part of a footprint that stands on it. A cell is free again once that is destroyed.
    Handle<OrnamentPosTrigger> curOrnamentPosTrigger;
    bool canIdleCoin = true;
    /// The colour of the ground that shows on it, as its owner's model draws it there, if the template says.
    std::optional<Color> ground;

    void Init(Handle<EntityBase> owner) { orginParent = owner; }

    /// The land or ornament whose cell it is.
    Handle<EntityBase> OrginParent() const { return orginParent; }
    bool isFree() const { return !curOrnamentPosTrigger; }

private:
    Handle<EntityBase> orginParent;
};

} // namespace tess
