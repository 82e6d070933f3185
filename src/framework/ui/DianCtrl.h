#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace tess {

/// The red dot on a button that leads to something new or claimable. It sits on the dot's own node.
class DianCtrl : public Component {
public:
    /// Runs after every acitveGameObject, also one that changes nothing.
    std::function<void(bool)> actvieAction;

    void acitveGameObject(bool isActive);
    bool IsActive() const { return node().activeSelf(); }

    Node& RedDian() const { return node().child("red"); }
    /// Shows the dot and that child.
    void openRed() const;
};

} // namespace tess
