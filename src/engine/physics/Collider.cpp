/*
 * Keeps colliders listed with the PhysicsSystem under their current layer and works out their
 * boxes. Enabling, disabling and layer changes all lead to relist(), while a new shape only marks
 * the world box as stale, to be measured when bounds() is next asked for. A collider without a
 * shape of its own follows the mesh drawn on its node.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(BoxCollider);
TESS_COMPONENT(MeshCollider);

void Collider::describe(Attributes& attributes) {
    attributes.add("trigger", &Collider::isTrigger_);
}

std::shared_ptr<const Mesh> Collider::drawnMesh() const {
    const MeshRenderer* renderer = node().get<MeshRenderer>();
    return renderer ? renderer->mesh() : nullptr;
}

void Collider::measure() {
    bounds_ = localBounds().transformed(node().localToWorld());
    boundsOfPose_ = node().poseVersion();
}

void Collider::relist() {
    const int layer = isActiveAndEnabled() ? node().layer() : kUnlisted;
    if (layer == listedLayer_)
        return;
    auto& system = world().service<PhysicsSystem>();
    // The system has to be told the layer it was listed under, because the node may already be on
    // another.
    if (listedLayer_ != kUnlisted)
        system.remove(*this, listedLayer_);
    if (layer != kUnlisted)
        system.add(*this, layer);
    listedLayer_ = layer;
}

void BoxCollider::describe(Attributes& attributes) {
    Collider::describe(attributes);
    attributes.copied(&BoxCollider::box_);
    attributes.shorthand<BoxCollider>("center", [](auto& box, auto text) { box.setCenter(parsed<Vec3>(text)); });
    attributes.shorthand<BoxCollider>("size", [](auto& box, auto text) { box.setSize(parsed<Vec3>(text)); });
}

Bounds BoxCollider::localBounds() const {
    // A box set to size zero still counts as set, since only an inverted one is empty.
    if (!box_.empty())
        return box_;
    const std::shared_ptr<const Mesh> drawn = drawnMesh();
    return drawn ? drawn->bounds() : Bounds::around({}, Vec3(1));
}

void BoxCollider::setBox(Vec3 center, Vec3 size) {
    // A negative size would put max below min and make the box count as unset.
    box_ = Bounds::around(center, glm::abs(size));
    shapeChanged();
}

void MeshCollider::describe(Attributes& attributes) {
    Collider::describe(attributes);
    attributes.copied(&MeshCollider::mesh_);
    attributes.shorthand<MeshCollider>("mesh", [](auto& collider, auto text) { collider.setMesh(Mesh::load(text)); });
    attributes.add("convex", &MeshCollider::convex_);
}

void MeshCollider::setMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

Bounds MeshCollider::localBounds() const {
    const std::shared_ptr<const Mesh> shape = mesh();
    // Without triangles there is nothing to hit, whatever vertices the mesh has.
    return shape && !shape->data().indices.empty() ? shape->bounds() : Bounds();
}

} // namespace tess
