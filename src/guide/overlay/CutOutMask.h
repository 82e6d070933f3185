#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/PointerEvents.h"

#include <memory>

namespace tess {

class Material;

/// Lets the presses inside a widget's rectangle pass through its own node.
class NG_EventPenetrate : public Component, public RaycastFilter {
public:
    void SetTarget(Node* target) { mTagrget = target; }
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

private:
    Handle<Node> mTagrget;
};

/// A shade over the whole screen, with a hole that closes in on a widget and lets its presses through.
class CutOutMask : public Component {
public:
    /// Shows the mask. With `isPauseGame` the hole closes evenly in `timer` seconds of real time; otherwise it eases in
    /// over about that much game time.
    void SetTarget(Node& target, bool isPauseGame, float timer);
    /// Hides it.
    void ClearTaget();

    void update() override;

private:
    /// Half the width and height of the hole that just holds a box of those.
    virtual Vec2 holeAround(Vec2 halfSize) const = 0;
    virtual void showHole(Material& shade, Vec2 halfSize) const = 0;

    std::shared_ptr<Material> material;
    Vec2 startSize{0};
    Vec2 endSize{0};
    float shrinkTime = 0;
    float elapsed = 0;
    bool isEven = false;
};

class Mask_Circle : public CutOutMask {
    Vec2 holeAround(Vec2 halfSize) const override { return Vec2(glm::length(halfSize)); }
    void showHole(Material& shade, Vec2 halfSize) const override;
};

class Mask_Rect : public CutOutMask {
    Vec2 holeAround(Vec2 halfSize) const override { return halfSize; }
    void showHole(Material& shade, Vec2 halfSize) const override;
};

} // namespace tess
