#pragma once

#include "engine/scene/Node.h"

namespace tess {

/// The tapping finger. It follows a widget, a little off its middle to leave the label readable, and reaches in from
/// the other side where the hand would leave the screen.
class NG_Finger : public Component {
public:
    /// Null changes nothing.
    void OpenFinger_UI(Node* newTarget);
    /// Stands over a point of the tank.
    void OpenFinger_3D(Vec3 point);
    void CloseFinger();

    /// Null while it is hidden.
    Node* pointedAt() const { return target.get(); }

    void lateUpdate() override;

private:
    void moveTo(Vec2 screenPoint, Vec2 offset) const;

    Handle<Node> target;
};

} // namespace tess
