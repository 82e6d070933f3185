#include "guide/steps/TargetHook.h"

#include "engine/ui/Selectable.h"
#include "platform/Input.h"
#include "platform/Platform.h"

#include <algorithm>

namespace tess {
namespace {

/// A press also ends when the game is put away, and that is no click.
bool wasLifted(const PointerEvent& event) {
    if (event.pointerId == PointerEvent::kMouse)
        return input().mouseUp();
    return std::ranges::any_of(input().touches(), [&event](const Touch& touch) {
        return touch.finger == event.pointerId && touch.phase == TouchPhase::Ended;
    });
}

} // namespace

void TargetHook::onPointerUp(PointerEvent& event) {
    const auto* control = node().get<Selectable>();
    if (wasLifted(event) && nearestWith<ClickHandler>(event.hit.get()) == &node() &&
        (!control || control->isInteractable()))
        onClicked();
}

} // namespace tess
