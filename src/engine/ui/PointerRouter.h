#pragma once

#include "engine/ui/PointerEvents.h"

#include <vector>

namespace tess {

/// Turns the mouse and the fingers of each frame into the events of PointerEvents.h.
class PointerRouter {
public:
    void route();

    bool wasReleasedOnWidget() const { return releasedOnWidget_; }

private:
    enum class Change { None, Pressed, Released, Canceled };

    struct Pointer {
        PointerEvent event;
        bool down = false;
        bool mayDrag = false;
        /// What the press landed on, and who is to hear of its end, its click and its drag.
        Handle<Node> origin;
        Handle<Node> pressed;
        Handle<Node> clicked;
        Handle<Node> dragged;
    };

    void routeMouse();
    Pointer& pointerWithId(int id);
    void step(Pointer& pointer, Vec2 position, Change change);
    static void hover(PointerEvent& event, Node* hit);
    static void press(Pointer& pointer);
    static void beginDrag(Pointer& pointer);
    static void release(Pointer& pointer, bool mayClick);

    std::vector<Pointer> pointers_;
    bool releasedOnWidget_ = false;
};

} // namespace tess
