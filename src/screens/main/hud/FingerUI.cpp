#include "screens/main/hud/FingerUI.h"

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/ViewBase.h"

#include <algorithm>

namespace tess {

TESS_COMPONENT(FingerUI);

void FingerUI::Init(std::vector<Target> screenTargets) {
    targets = std::move(screenTargets);
    go_Finger = node().child("Finger");
    go_Finger->setActive(false);
}

void FingerUI::updateFingerUI() {
    hintFingers().checkFinger();
    lateUpdate();
}

void FingerUI::closeFinger(Click_FingerType kind) {
    if (hintFingers().closeFinger(kind))
        updateFingerUI();
}

// The finger follows its target instead of hanging below it, where the target's neighbours would cover it. While
// another view, such as a popout over its dim backdrop, takes the presses meant for the target, the finger waits
// hidden: it would point at something that cannot be pressed. The hint itself stays current. The input mask is no
// view: it only holds presses back for a moment, and the finger stays.
void FingerUI::lateUpdate() {
    if (!go_Finger)
        return;
    const auto target = std::ranges::find(targets, hintFingers().CurFingerType(), &Target::kind);
    const bool inView = target != targets.end() && target->node && target->node->activeInHierarchy();
    if (!inView) {
        go_Finger->setActive(false);
        return;
    }
    const auto corners = target->node->require<RectTransform>().worldCorners();
    const Vec3 point = (corners[0] + corners[2]) / 2.0F;
    go_Finger->setActive(!isCovered(point));
    go_Finger->setPosition(point);
}

bool FingerUI::isCovered(Vec3 point) const {
    const Node* hit = uiSystem().raycast(CanvasSpace::worldToScreen(point));
    const auto* over = hit ? hit->getInParents<ViewBase>() : nullptr;
    return over && over != node().getInParents<ViewBase>();
}

} // namespace tess
