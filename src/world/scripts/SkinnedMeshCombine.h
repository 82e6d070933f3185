#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// When it wakes, merges the skinned meshes below its node into one renderer on the node, with their textures packed
/// into one, and deactivates their nodes. The result has a copy of the first one's material.
class SkinnedMeshCombine : public Component {
public:
    static void describe(Attributes& attributes);

    void awake() override;

private:
    bool is_CombineMeshes = true;
};

} // namespace tess
