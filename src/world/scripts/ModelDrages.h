#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// Lets the mouse drag any node that has a collider, at the depth at which it was picked up.
class ModelDrages : public Component {
public:
    void update() override;

private:
    void pick(Vec2 mouse);

    /// What is under the mouse, or being dragged.
    Handle<Node> go;
    float depth = 0;
    Vec3 offset{0};
    bool isDrage = false;
};

} // namespace tess
