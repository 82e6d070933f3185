#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace tess {

/// Tells its listeners of each click while it is interactable.
class Button : public Selectable, public ClickHandler {
public:
    Signal<> onClick;

    void onPointerClick(PointerEvent& event) override;
};

} // namespace tess
