#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

#include <array>
#include <bit>
#include <vector>

namespace tess {

class TriggerSensor;

/// Knows the enabled colliders, by layer. There is no tree over them: the queries that are many look at one small
/// layer, and a plain list needs no upkeep for hundreds of moving fish that a ray asks about once in a while.
class PhysicsSystem : public System {
public:
    void add(Collider& collider, int layer);
    void remove(Collider& collider, int layer);
    void add(TriggerSensor& sensor);

    /// The visitor must not enable or disable colliders.
    template <class Visitor>
    void forEach(std::uint32_t layers, Visitor&& visitor) const {
        for (; layers != 0; layers &= layers - 1)
            for (Collider* collider : colliders_[std::countr_zero(layers)])
                visitor(*collider);
    }

    void run(Phase phase) override;

private:
    std::array<std::vector<Collider*>, kLayerCount> colliders_;
    std::vector<Handle<TriggerSensor>> sensors_;
};

} // namespace tess
