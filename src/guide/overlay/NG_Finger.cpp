/*
 * Places a pointing hand, either on a widget that it follows or over a point of the 3D world. Both
 * ways end in moveTo, which mirrors the hand near the right and bottom edges. lateUpdate moves it
 * only while target is set, so a 3D point is projected once and not followed.
 */
#include "guide/overlay/NG_Finger.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameMgr.h"

namespace tess {
namespace {

/// How far the hand reaches to the right of its fingertip and below it, in canvas units.
constexpr float kHandReach = 170;
/// Of a widget's shorter side.
constexpr float kOffCentreShare = 0.22F;

} // namespace

TESS_COMPONENT(NG_Finger);

void NG_Finger::OpenFinger_UI(Node* newTarget) {
    if (!newTarget)
        return;
    target = newTarget;
    node().setActive(true);
    node().setAsLastSibling();
    // Moves it at once, so that it does not wait at its old place for the next update.
    lateUpdate();
}

void NG_Finger::OpenFinger_3D(Vec3 point) {
    target = nullptr;
    node().setActive(true);
    moveTo(GameMgr::getInst().Camera3D().worldToScreenPoint(point), {});
}

void NG_Finger::CloseFinger() {
    target = nullptr;
    node().setActive(false);
}

void NG_Finger::lateUpdate() {
    if (!target)
        return;
    const Rect widget = target->require<RectTransform>().screenRect();
    // A widget of 200 by 100 pixels gives 100 * 0.22 = 22 pixels, to the right and downwards.
    const float offset = std::min(widget.size().x, widget.size().y) * kOffCentreShare;
    moveTo(widget.center(), {offset, -offset});
}

void NG_Finger::moveTo(Vec2 screenPoint, Vec2 offset) const {
    const Vec2 onCanvas = screenPoint / CanvasSpace::pixelsPerUnit();
    // On a canvas 1000 units wide, a tip at x = 900 would reach 1070, so the hand is turned to the
    // left, and its offset with it.
    const Vec2 mirror(onCanvas.x + kHandReach > CanvasSpace::size().x ? -1 : 1, onCanvas.y < kHandReach ? -1 : 1);
    node().setPosition(CanvasSpace::screenToWorld(screenPoint + offset * mirror));
    node().setLocalScale({mirror, 1});
}

} // namespace tess
