/*
 * Declares the need for a RectTransform, which rectTransform() relies on.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Attributes.h"

namespace tess {

void Widget::describe(Attributes& attributes) {
    attributes.needs<RectTransform>();
}

} // namespace tess
