#pragma once

#include "engine/ui/RectTransform.h"

namespace tess {

/// A component that lives on a rectangle. Its node gets a RectTransform, whose attributes it takes in templates.
class Widget : public Component {
public:
    static void describe(Attributes& attributes);

    RectTransform& rectTransform() const { return *RectTransform::of(node()); }
};

} // namespace tess
