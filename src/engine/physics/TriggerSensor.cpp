/*
 * Collects the colliders that overlap the node's own one, compares them with those of the last
 * look and signals the differences.
 */
#include "engine/physics/TriggerSensor.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Attributes.h"

#include <algorithm>

namespace tess {

TESS_COMPONENT(TriggerSensor);

void TriggerSensor::describe(Attributes& attributes) {
    attributes.add("layers", &TriggerSensor::layers_);
}

void TriggerSensor::sense() {
    found_.clear();
    // Without an enabled collider of its own the list stays empty, so all that was touched leaves.
    if (Collider* own = node().get<Collider>(); own && own->isActiveAndEnabled())
        world().service<PhysicsSystem>().forEach(layers_, [&](Collider& other) {
            if (&other.node() != &node() && (own->isTrigger() || other.isTrigger()) && physics::overlap(*own, other))
                found_.emplace_back(other);
        });
    reportChange();
}

void TriggerSensor::onEnable() {
    world().service<PhysicsSystem>().add(*this);
}

void TriggerSensor::onDisable() {
    // An empty list makes reportChange() signal a departure for whatever was still touched.
    found_.clear();
    reportChange();
}

void TriggerSensor::reportChange() {
    if (found_ == touching_)
        return;
    // Copies, because a listener may cause another look.
    const std::vector<Handle<Collider>> now = found_;
    // Stored before the first signal, so listeners already see the new state. From A, B to B, C, A
    // leaves first and then C enters.
    const std::vector<Handle<Collider>> before = std::exchange(touching_, now);
    for (const Handle<Collider>& collider : before)
        if (std::ranges::find(now, collider) == now.end())
            left(collider);
    for (const Handle<Collider>& collider : now)
        if (std::ranges::find(before, collider) == before.end())
            entered(collider);
}

} // namespace tess
