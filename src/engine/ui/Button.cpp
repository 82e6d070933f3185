/*
 * Passes a click on to the listeners, unless the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace tess {

TESS_COMPONENT(Button);

void Button::onPointerClick(PointerEvent& /*event*/) {
    if (isInteractable())
        onClick();
}

} // namespace tess
