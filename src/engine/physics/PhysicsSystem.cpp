/*
 * Keeps colliders in one list per layer, and has the registered trigger sensors look once in each
 * fixed step.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/TriggerSensor.h"

#include <algorithm>

namespace tess {

void PhysicsSystem::add(Collider& collider, int layer) {
    colliders_[layer].push_back(&collider);
}

void PhysicsSystem::remove(Collider& collider, int layer) {
    std::erase(colliders_[layer], &collider);
}

void PhysicsSystem::add(TriggerSensor& sensor) {
    if (std::ranges::find(sensors_, Handle(sensor)) == sensors_.end())
        sensors_.emplace_back(sensor);
}

void PhysicsSystem::run(Phase phase) {
    if (phase != Phase::FixedStep)
        return;
    std::erase_if(sensors_, [](Handle<TriggerSensor> sensor) { return !sensor || !sensor->isActiveAndEnabled(); });
    // Listeners may add sensors or disable later ones meanwhile, hence the index, the count taken
    // beforehand and the second check. Added sensors wait for the next step.
    for (std::size_t i = 0, count = sensors_.size(); i < count; ++i)
        if (TriggerSensor* sensor = sensors_[i].get(); sensor && sensor->isActiveAndEnabled())
            sensor->sense();
}

} // namespace tess
