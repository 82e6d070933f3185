/*
 * Holds the settings of a group and makes them available as attributes; alpha goes through its
 * setter.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(CanvasGroup);

void CanvasGroup::describe(Attributes& attributes) {
    attributes.add("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha);
    attributes.add("interactable", &CanvasGroup::interactable_);
    attributes.add("blocks", &CanvasGroup::blocksRaycasts_);
    attributes.add("grey", &CanvasGroup::grey_);
}

// Values outside 0 to 1 are cut off: 1.5 becomes 1.
void CanvasGroup::setAlpha(float alpha) {
    alpha_ = clamp01(alpha);
}

} // namespace tess
