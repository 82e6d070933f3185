#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace tess {

/// Turns the pointer events of its node into callbacks, and can repeat one while a press is held. Those that are not
/// set are skipped. Without onClickDrag it leaves drags to the nodes above, so that a list can be scrolled by its rows.
class UIListener : public Component, public PressHandler, public ClickHandler, public HoverHandler, public DragHandler {
public:
    using Callback = std::function<void(const PointerEvent&)>;

    Callback onClickDown;
    Callback onClickUp;
    Callback onClickDrag;
    Callback onClick;
    Callback onClickExit;

    /// Once a press has lasted `delay` seconds, runs `cb` every `interval` seconds until it ends or leaves the node.
    void RegisterContinueEvent(Callback cb, float interval, float delay);
    void StopRegisterContinueEvent() { onClickContinue = nullptr; }

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onPointerClick(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    bool wantsDrag(const PointerEvent& /*event*/) const override { return onClickDrag != nullptr; }
    void onDrag(PointerEvent& event) override;

private:
    Routine repeatWhileHeld();

    Callback onClickContinue;
    float minContinueTimer = 0;
    float delayTimeDuration = 0;
    PointerEvent cacheContinuePE_Data;
    TaskId repeating{};
};

} // namespace tess
