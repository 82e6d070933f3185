#pragma once

#include "engine/scene/World.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetList.h"

#include <optional>

namespace tess {

class Camera;
class Canvas;
class Graphics;

/// How a widget stands on the screen.
struct WidgetView {
    Node* node = nullptr;
    /// What the screen and the masks leave of its rectangle, in pixels from the bottom left.
    Rect visible;
    /// It takes presses, is interactable, and a press at the centre of what is visible reaches it.
    bool pressable = false;
};

/// Runs the UI of a World: sends pointer events at the start of a frame, lays out at its end, and draws every root
/// canvas in the UI camera. Only that drawing needs a graphics context. Screen points are pixels from the bottom left.
class UISystem : public System {
public:
    /// The node that a press at a point would land on, or null.
    Node* raycast(Vec2 screenPoint);
    /// All that catch a press at a point, the topmost first.
    std::vector<Node*> raycastAll(Vec2 screenPoint);
    /// For the mouse, or the first finger.
    bool isPointerOverUI();
    /// Whether a press ended on a widget in this frame, even one that its click has since taken away.
    bool wasReleasedOnWidget() const { return pointers_.wasReleasedOnWidget(); }
    /// Whether a press at a point would land on a node, on something inside it, or on the control it is a part of.
    bool reaches(Vec2 screenPoint, const Node& node);

    /// The widgets that can be seen, in drawing order: active, not faded out, and not wholly clipped or off screen.
    std::vector<WidgetView> shownWidgets();
    /// Nothing for a node that is not shown.
    std::optional<WidgetView> viewOf(const Node& node);

    /// The camera on the node "UICamera", or else one made for the purpose. It is kept at the origin, orthographic
    /// and as large as the canvas. Null until the first canvas has been enabled.
    Camera* camera() const;

    void addRoot(Canvas& canvas);
    void run(Phase phase) override;

private:
    const WidgetList& widgets();
    std::optional<WidgetView> view(const WidgetList::Entry& entry) const;
    void fitScreen();
    void findCamera();

    std::vector<Handle<Canvas>> roots_;
    Handle<Camera> camera_;
    WidgetList widgets_;
    PointerRouter pointers_;
};

/// That of the current World.
UISystem& uiSystem();

} // namespace tess
