/*
 * Switches a blocker, fades a shade towards a wanted strength, and hands targets to one of two
 * cut-out masks. The blocker changes at once, while the shade follows in update. Choosing a mask
 * clears the other one, the blocker and its pass-through first.
 */
#include "guide/overlay/NG_MaskCtrl.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "guide/overlay/CutOutMask.h"

#include <algorithm>

namespace tess {
namespace {

constexpr float kFadeSeconds = 0.25F;

} // namespace

TESS_COMPONENT(NG_MaskCtrl);

void NG_MaskCtrl::Init() {
    tr_MaskAll = node().child("GuideMaskAll");
    shade = node().child<CanvasGroup>("Shade");
    mask_Circle = node().getInChildren<Mask_Circle>(Search::All);
    mask_Rect = node().getInChildren<Mask_Rect>(Search::All);
    clearAllTarget();
}

void NG_MaskCtrl::setMaskAll(bool isOn, bool isInvisible) {
    tr_MaskAll->setActive(isOn);
    wantedShade = isOn && !isInvisible ? 1 : 0;
}

void NG_MaskCtrl::holdInput() {
    tr_MaskAll->setActive(true);
    // Makes the present strength the goal, so a fade that has reached 0.5 stops there.
    wantedShade = shade->alpha();
}

void NG_MaskCtrl::setMaskEventPenetrate(Node* target) const {
    tr_MaskAll->getOrAdd<NG_EventPenetrate>().SetTarget(target);
}

void NG_MaskCtrl::setCircleTarget(Node& target, bool isPauseGame, float timer) {
    clearAllTarget();
    mask_Circle->SetTarget(target, isPauseGame, timer);
}

void NG_MaskCtrl::setRectTarget(Node& target, bool isPauseGame, float timer) {
    clearAllTarget();
    mask_Rect->SetTarget(target, isPauseGame, timer);
}

void NG_MaskCtrl::clearCircleTarget() const {
    mask_Circle->ClearTaget();
}

void NG_MaskCtrl::clearRectTarget() const {
    mask_Rect->ClearTaget();
}

void NG_MaskCtrl::clearAllTarget() {
    clearCircleTarget();
    clearRectTarget();
    setMaskAll(false);
    setMaskEventPenetrate(nullptr);
}

void NG_MaskCtrl::onEnable() {
    // Hidden and shown again within one frame, the shade keeps its strength; otherwise it starts
    // from 0. The handle is still null if this runs before Init.
    if (shade && hiddenInFrame != Time::frame())
        shade->setAlpha(0);
}

void NG_MaskCtrl::onDisable() {
    hiddenInFrame = Time::frame();
}

void NG_MaskCtrl::update() {
    const float step = Time::unscaledDelta() / kFadeSeconds;
    // A frame of 0.025 seconds gives a step of 0.1, so a full fade takes ten such frames. The
    // clamp lands exactly on the goal when it is nearer than a step, and unscaled time keeps the
    // fade going while the game is paused.
    shade->setAlpha(std::clamp(wantedShade, shade->alpha() - step, shade->alpha() + step));
}

} // namespace tess
