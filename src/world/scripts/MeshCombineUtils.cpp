/*
 * Bakes a subtree of meshes into one in three stages: gather the geometry relative to the parent,
 * switch the sources off, then switch the parent back on.
 */
#include "world/scripts/MeshCombineUtils.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace tess::MeshCombineUtils {

void MeshCombine(Node& parent) {
    auto& whole = parent.getOrAdd<MeshRenderer>();
    const Mat4 toParent = glm::inverse(parent.localToWorld());
    MeshData merged;
    for (MeshRenderer* part : parent.getAllInChildren<MeshRenderer>()) {
        if (part->mesh())
            merged.append(part->mesh()->data(), toParent * part->node().localToWorld());
        if (!whole.material() && part->material())
            whole.setMaterial(part->material());
        part->setEnabled(false);
        if (&part->node() != &parent)
            part->node().setActive(false);
    }
    whole.setMesh(std::make_shared<Mesh>(std::move(merged)));
    // The loop also disabled this renderer, which is itself one of the parts, so it has to be
    // switched on again.
    whole.setEnabled(true);
    parent.setActive(true);
}

} // namespace tess::MeshCombineUtils
