#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace tess {

/// What buttons, toggles and the like share. Its node has an Image, whose attributes it takes in templates.
///
/// It swells under the mouse and is squashed by a press. That is only how it is drawn: the node's scale, and what a
/// press hits, are untouched. While it is not interactable it still catches presses, but does nothing.
class Selectable : public Widget, public PressHandler, public HoverHandler {
public:
    /// What turns grey while it is not interactable. Face is its face and the outlines of its texts.
    enum class DisabledLook { Face, All, None };

    static void describe(Attributes& attributes);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// Whether it is interactable, and no CanvasGroup above it forbids that.
    bool isInteractable() const;

    /// The Image on its own node.
    Image& image() const { return node().require<Image>(); }

    DisabledLook disabledLook() const { return disabledLook_; }
    /// The node whose graphic is its face: its own, unless the template names another.
    const Node& face() const { return face_ ? *face_ : node(); }
    /// From -1 while pressed through 0 at rest to a little above under the mouse, moving smoothly.
    float swell() const;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onDisable() override;

protected:
    explicit Selectable(bool squashes = true) : squashes_(squashes) {}

private:
    void updateSwell();

    Handle<Node> face_;
    DisabledLook disabledLook_ = DisabledLook::Face;
    bool interactable_ = true;
    bool squashes_;
    bool pressed_ = false;
    bool pointerInside_ = false;
    bool mouseInside_ = false;
    float swellFrom_ = 0;
    float swellTo_ = 0;
    double swellStart_ = 0;
};

} // namespace tess
