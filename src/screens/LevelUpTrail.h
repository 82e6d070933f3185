#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace tess {

/// The spark that flies from a pressed level-up button to the level it has raised. The one in a template is a hidden
/// pattern; each flight is a copy beside it, which destroys itself after it has arrived, or when it is deactivated.
class LevelUpTrail : public Component {
public:
    /// Starts a copy on a random curve, and returns it. `onArrival` is not run for a flight that is cut short.
    Node& launch(const Node& from, const Node& to, std::function<void()> onArrival) const;

    void fixedUpdate() override;
    void onDisable() override { node().destroy(); }

private:
    void arrive();

    Vec3 startPos;
    Vec3 middlePos;
    Vec3 endPos;
    float elapsed = 0;
    bool hasArrived = false;
    std::function<void()> onArrive;
};

} // namespace tess
