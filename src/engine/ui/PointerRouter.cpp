/*
 * Follows each pointer from press to release and sends the handlers what happens on the way. Every
 * step first raycasts and updates hover, so that press, drag, wheel and click work with the node
 * now under the pointer. The receivers of a press and a click are chosen when the press lands; the
 * receiver of a drag is chosen once the pointer has moved far enough. The mouse keeps its entry
 * between presses because it hovers, while a finger's entry goes when it lifts.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UISystem.h"
#include "platform/Input.h"
#include "platform/Platform.h"

namespace tess {
namespace {

/// Canvas units that a press may wander and still be a click.
constexpr float kDragThreshold = 14;
/// How often a resting mouse is checked for widgets that have moved under it.
constexpr int kFramesPerHoverCheck = 10;

// Reaches every running T on this one node, not just the first. Whether a component runs is
// checked right before its call, so one that an earlier handler has disabled is left out.
template <class Handler>
void send(const Node* node, void (Handler::*call)(PointerEvent&), PointerEvent& event) {
    if (!node)
        return;
    for (Component& component : node->components())
        if (auto* handler = runningAs<Handler>(component))
            guarded(component.type().name(), [&] { (handler->*call)(event); });
}

/// To `from` and each node above it that `other` does not lie within.
void sendUpward(const Node* from, const Node* other, void (HoverHandler::*call)(PointerEvent&), PointerEvent& event) {
    // Moving from child B to child C of the same parent exits B and enters C; the parent hears
    // nothing, since the other node lies within it. With no other node, the walk goes up to the
    // root.
    for (; from && !(other && other->isWithin(*from)); from = from->parent())
        send(from, call, event);
}

// One component that agrees is enough to choose the node; all running drag handlers on it then get
// the events.
Node* nearestDragTaker(Node* node, const PointerEvent& event) {
    for (; node; node = node->parent())
        for (Component& component : node->components())
            if (const auto* handler = runningAs<DragHandler>(component); handler && handler->wantsDrag(event))
                return node;
    return nullptr;
}

} // namespace

void PointerRouter::route() {
    releasedOnWidget_ = false;
    if (!platform().isPhone())
        return routeMouse();
    for (const Touch& touch : input().touches()) {
        const Change change = touch.phase == TouchPhase::Began      ? Change::Pressed
                              : touch.phase == TouchPhase::Ended    ? Change::Released
                              : touch.phase == TouchPhase::Canceled ? Change::Canceled
                                                                    : Change::None;
        Pointer& finger = pointerWithId(touch.finger);
        step(finger, touch.position, change);
        // A lifted finger hovers over nothing, so what it touched gets its exit before the entry
        // is erased.
        if (!finger.down)
            hover(finger.event, nullptr);
    }
    std::erase_if(pointers_, [](const Pointer& finger) { return !finger.down; });
}

void PointerRouter::routeMouse() {
    Pointer& mouse = pointerWithId(PointerEvent::kMouse);
    Change change = input().mouseDown() ? Change::Pressed : Change::None;
    // A button that is no longer held but reports no release counts as canceled, which ends the
    // press without a click.
    if (mouse.down && !input().mouseHeld())
        change = input().mouseUp() ? Change::Released : Change::Canceled;
    mouse.event.wheel = input().wheel() * 10;
    const bool resting = !mouse.down && change == Change::None && mouse.event.wheel == 0 &&
                         mouse.event.position == input().mousePosition();
    if (resting && Time::frame() % kFramesPerHoverCheck != 0)
        return;
    step(mouse, input().mousePosition(), change);
    if (mouse.event.wheel != 0)
        send(nearestWith<WheelHandler>(mouse.event.hit.get()), &WheelHandler::onWheel, mouse.event);
}

// Adding a pointer can move the others in the vector, so the reference holds only until the next
// new id.
PointerRouter::Pointer& PointerRouter::pointerWithId(int id) {
    const auto known = std::ranges::find(pointers_, id, [](const Pointer& pointer) { return pointer.event.pointerId; });
    return known != pointers_.end() ? *known : pointers_.emplace_back(Pointer{{.pointerId = id}});
}

void PointerRouter::step(Pointer& pointer, Vec2 position, Change change) {
    PointerEvent& event = pointer.event;
    // A new finger has no earlier position, so a press starts with no movement.
    event.delta = change == Change::Pressed ? Vec2(0) : position - event.position;
    event.position = position;
    hover(event, uiSystem().raycast(position));
    if (change == Change::Pressed)
        return press(pointer);
    if (!pointer.down)
        return;
    // The threshold is scaled to pixels: at 2 pixels per unit, a drag begins beyond 28. It begins
    // before onDrag is sent, so the first onDrag follows onBeginDrag within the same step.
    if (pointer.mayDrag && glm::distance(position, event.pressPosition) > kDragThreshold * CanvasSpace::pixelsPerUnit())
        beginDrag(pointer);
    if (event.delta != Vec2(0))
        send(pointer.dragged.get(), &DragHandler::onDrag, event);
    if (change == Change::Released && event.hit)
        releasedOnWidget_ = true;
    if (change != Change::None)
        release(pointer, change == Change::Released);
}

void PointerRouter::hover(PointerEvent& event, Node* hit) {
    const Node* before = std::exchange(event.hit, hit).get();
    sendUpward(before, hit, &HoverHandler::onPointerExit, event);
    sendUpward(hit, before, &HoverHandler::onPointerEnter, event);
}

void PointerRouter::press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.clickCount = 1;
    pointer.down = pointer.mayDrag = true;
    pointer.origin = event.hit;
    pointer.pressed = nearestWith<PressHandler>(event.hit.get());
    pointer.clicked = nearestWith<ClickHandler>(event.hit.get());
    // Every node above hears of a possible drag, since which one will take it is decided later, in
    // beginDrag.
    for (const Node* node = event.hit.get(); node; node = node->parent())
        send(node, &DragHandler::onDragPossible, event);
    send(pointer.pressed.get(), &PressHandler::onPointerDown, event);
}

void PointerRouter::beginDrag(Pointer& pointer) {
    // Cleared before the search, so the nodes are asked once per press even if all refuse.
    pointer.mayDrag = false;
    pointer.dragged = nearestDragTaker(pointer.origin.get(), pointer.event);
    if (!pointer.dragged)
        return;
    pointer.event.dragging = true;
    if (pointer.clicked != pointer.dragged)
        pointer.clicked = nullptr;
    // A button inside a scroll view is let go as soon as the view takes the drag. Emptying the
    // handle keeps release from sending a second onPointerUp.
    if (pointer.pressed != pointer.dragged)
        send(std::exchange(pointer.pressed, nullptr).get(), &PressHandler::onPointerUp, pointer.event);
    send(pointer.dragged.get(), &DragHandler::onBeginDrag, pointer.event);
}

void PointerRouter::release(Pointer& pointer, bool mayClick) {
    PointerEvent& event = pointer.event;
    send(pointer.pressed.get(), &PressHandler::onPointerUp, event);
    // The nearest click handler under the pointer must still be the one chosen at the press;
    // moving between children of the same button therefore still clicks.
    if (mayClick && pointer.clicked.get() == nearestWith<ClickHandler>(event.hit.get()))
        send(pointer.clicked.get(), &ClickHandler::onPointerClick, event);
    send(pointer.dragged.get(), &DragHandler::onEndDrag, event);
    event.dragging = false;
    // Forgets the press and its receivers but keeps the event, whose position and hit the next
    // hover is compared with.
    pointer = {event};
}

} // namespace tess
