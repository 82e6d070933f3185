#pragma once

#include "engine/scene/Node.h"

// A component takes part in pointer input by deriving from some of these interfaces. A press lands on the topmost
// node whose rectangle holds it and that has a blocking graphic or one of these handlers. Each kind of event then goes
// to the nearest node, from there up, with an enabled component that handles it.
namespace tess {

/// One finger, or the mouse with its left button. Points are pixels from the bottom left.
struct PointerEvent {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches, positive away from the player.
    float wheel = 0;
    int clickCount = 0;
    bool dragging = false;
    /// What lies under the pointer now.
    Handle<Node> hit;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void onPointerDown(PointerEvent& event) = 0;
    /// Comes wherever the press ends, or as soon as it turns into a drag of something else.
    virtual void onPointerUp(PointerEvent& /*event*/) {}
};

class ClickHandler : public virtual PointerHandler {
public:
    /// A press has begun and ended on this node, without dragging another.
    virtual void onPointerClick(PointerEvent& event) = 0;
};

/// Unlike the others, these reach every node above the one under the pointer.
class HoverHandler : public virtual PointerHandler {
public:
    virtual void onPointerEnter(PointerEvent& /*event*/) {}
    virtual void onPointerExit(PointerEvent& /*event*/) {}
};

class DragHandler : public virtual PointerHandler {
public:
    /// Asked when a press has moved far enough. A drag that is refused is offered to the nodes above.
    virtual bool wantsDrag(const PointerEvent& /*event*/) const { return true; }
    /// A press has begun on this node or below it.
    virtual void onDragPossible(PointerEvent& /*event*/) {}
    virtual void onBeginDrag(PointerEvent& /*event*/) {}
    virtual void onDrag(PointerEvent& event) = 0;
    virtual void onEndDrag(PointerEvent& /*event*/) {}
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void onWheel(PointerEvent& event) = 0;
};

/// Cuts holes into what its node and the nodes below catch.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

/// The component as a T, if it is one and is running.
template <class T>
T* runningAs(Component& component) {
    return component.isActiveAndEnabled() ? dynamic_cast<T*>(&component) : nullptr;
}

/// The first running component of a node that is a T.
template <class T>
T* runningOn(const Node& node) {
    for (Component& component : node.components())
        if (T* found = runningAs<T>(component))
            return found;
    return nullptr;
}

/// The nearest node, from `node` up, with a running T.
template <class T>
Node* nearestWith(Node* node) {
    while (node && !runningOn<T>(*node))
        node = node->parent();
    return node;
}

} // namespace tess
