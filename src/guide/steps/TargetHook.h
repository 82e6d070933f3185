#pragma once

#include "engine/ui/PointerEvents.h"

#include <functional>

namespace tess {

/// Sits on the control that a step waits for, and tells of a click just before the control acts on it. So the step is
/// over, and has given the input back, when that action asks for the next step or takes the input for a show.
/// It swallows drags and the wheel, lest they scroll the control out of sight.
class TargetHook : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    std::function<void()> onClicked;

    void onPointerDown(PointerEvent& /*event*/) override {}
    void onPointerUp(PointerEvent& event) override;
    void onDrag(PointerEvent& /*event*/) override {}
    void onWheel(PointerEvent& /*event*/) override {}
};

} // namespace tess
