#include "screens/main/hud/FingerUI.h"

#include "engine/ui/RectTransform.h"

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

// The finger follows its target instead of hanging below it, where the target's neighbours would cover it.
void FingerUI::lateUpdate() {
    if (!go_Finger)
        return;
    const auto target = std::ranges::find(targets, hintFingers().CurFingerType(), &Target::kind);
    const bool inView = target != targets.end() && target->node && target->node->activeInHierarchy();
    go_Finger->setActive(inView);
    if (inView) {
        const auto corners = target->node->require<RectTransform>().worldCorners();
        go_Finger->setPosition((corners[0] + corners[2]) / 2.0F);
    }
}

} // namespace tess
