/*
 * Fits a root canvas to the screen and registers it with the UI system when it is enabled; a
 * nested canvas skips both.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UISystem.h"

namespace tess {

TESS_COMPONENT(Canvas);
TESS_COMPONENT(GraphicRaycaster);
TESS_COMPONENT(RectMask);

void Canvas::describe(Attributes& attributes) {
    Widget::describe(attributes);
    attributes.shorthand<Canvas>("order", [](Canvas& canvas, std::string_view text) {
        canvas.sortingOrder_ = parsed<int>(text);
        // Giving an order implies overriding, so "order" set to 5 does both. The two fields are
        // copied one by one.
        canvas.overrideSorting_ = true;
    });
    attributes.copied(&Canvas::sortingOrder_);
    attributes.copied(&Canvas::overrideSorting_);
}

bool Canvas::isRoot() const {
    // Starts at the parent, so that the canvas does not find itself.
    return !node().parent() || !node().parent()->getInParents<Canvas>();
}

void Canvas::fitScreen() {
    node().setLocalScale(CanvasSpace::kWorldUnitsPerUnit);
    node().setPosition({0, 0, CanvasSpace::kDepth});
    rectTransform().setSizeDelta(CanvasSpace::size());
}

void Canvas::onEnable() {
    if (!isRoot())
        return;
    fitScreen();
    uiSystem().addRoot(*this);
}

} // namespace tess
