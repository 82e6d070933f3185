#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace tess {

/// Watches what the first collider of its node overlaps, and tells of changes at each fixed step.
/// A collider that is disabled or destroyed while it overlaps has left.
class TriggerSensor : public Component {
public:
    static void describe(Attributes& attributes);

    /// The layers to watch, a bit each: all by default. The fewer, the cheaper.
    void setLayers(std::uint32_t layers) { layers_ = layers; }

    /// As of the last fixed step.
    const std::vector<Handle<Collider>>& touching() const { return touching_; }

    /// Looks now, without waiting for the next fixed step.
    void sense();

    Signal<Handle<Collider>> entered;
    /// The handle is empty for a collider that was destroyed.
    Signal<Handle<Collider>> left;

    void onEnable() override;
    void onDisable() override;

private:
    void reportChange();

    std::uint32_t layers_ = ~0U;
    std::vector<Handle<Collider>> touching_;
    std::vector<Handle<Collider>> found_;
};

} // namespace tess
