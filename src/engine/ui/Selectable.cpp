/*
 * Holds the press and hover state that controls share, and turns it into one eased number, the
 * swell. Each pointer handler updates the flags first and then calls updateSwell, which starts a
 * new move from wherever the last one had got to. Nothing ticks in between: swell works out the
 * present value from the clock whenever it is asked.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace tess {
namespace {

constexpr float kHoverSwell = 0.35f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.16f;

} // namespace

void Selectable::describe(Attributes& attributes) {
    attributes.needs<Image>();
    attributes.add("interactable", &Selectable::interactable_);
    attributes.add("squash", &Selectable::squashes_);
    attributes.add("face", &Selectable::face_);
    attributes.choice("disabledLook", &Selectable::disabledLook_,
                      {{"face", DisabledLook::Face}, {"all", DisabledLook::All}, {"none", DisabledLook::None}});
}

bool Selectable::isInteractable() const {
    // The climb starts at the node itself, so a CanvasGroup beside this component counts too. One
    // group that forbids is enough.
    for (const Node* above = &node(); above; above = above->parent())
        if (const auto* group = runningOn<CanvasGroup>(*above); group && !group->interactable())
            return false;
    return interactable_;
}

float Selectable::swell() const {
    const float seconds = swellTo_ < 0 ? kPressSeconds : kReleaseSeconds;
    // The square makes the move fast at first and slow at the end. Halfway through a press from 0
    // to -1, left is 0.5, a quarter of the way remains, and the swell is -0.75.
    const float left = 1 - clamp01(static_cast<float>(Time::realSinceStart() - swellStart_) / seconds);
    return lerp(swellTo_, swellFrom_, left * left);
}

void Selectable::updateSwell() {
    // Must come before the start time and target change, since swell reads both; otherwise the
    // drawing would jump.
    swellFrom_ = swell();
    swellStart_ = Time::realSinceStart();
    swellTo_ = 0;
    if (squashes_ && isInteractable())
        swellTo_ = pressed_ && pointerInside_ ? -1 : mouseInside_ ? kHoverSwell : 0;
}

void Selectable::onPointerDown(PointerEvent& /*event*/) {
    pressed_ = pointerInside_ = true;
    updateSwell();
}

void Selectable::onPointerUp(PointerEvent& /*event*/) {
    pressed_ = false;
    updateSwell();
}

void Selectable::onPointerEnter(PointerEvent& event) {
    pointerInside_ = true;
    // Only the mouse hovers. A finger inside sets pointerInside_ alone, which is enough for a
    // squash.
    mouseInside_ = event.pointerId == PointerEvent::kMouse;
    updateSwell();
}

void Selectable::onPointerExit(PointerEvent& /*event*/) {
    pointerInside_ = mouseInside_ = false;
    updateSwell();
}

void Selectable::onDisable() {
    pressed_ = pointerInside_ = mouseInside_ = false;
    // With both ends at 0 swell gives 0 whatever the clock says, so it comes back at rest.
    swellFrom_ = swellTo_ = 0;
}

} // namespace tess
