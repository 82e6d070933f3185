/*
 * Picks a hint from the step that comes next and from what is on the screen now, then shows it as
 * one text and a finger. leadOn is the way in: it asks hintTowards for a name, makes the prefab
 * only when there is something to show, and then shows or hides it. The hint names are also the
 * names of the prefab's child nodes, so the two must be changed together.
 */
#include "guide/overlay/GuideNudge.h"

#include "engine/scene/Template.h"
#include "framework/ui/UIViewMgr.h"
#include "guide/GuideIndex.h"
#include "guide/GuideScreens.h"
#include "guide/overlay/NG_Finger.h"
#include "guide/steps/GuideScript.h"
#include "guide/steps/GuideTargets.h"

namespace tess {
namespace {

constexpr std::string_view kTapWater = "TapWater";
constexpr std::string_view kClosePanel = "ClosePanel";

std::string_view hintTowards(int stepId) {
    const GuideScript* step = findGuideScript(stepId);
    if (step && step->waitsForTaps && GuideScreens::isAlone(ViewName::MainScenePanel))
        return kTapWater;
    // The close button is dereferenced last, after the step and the panel have been checked, so
    // keep this order.
    if (stepId == GuideIndex::Guide_1650 && GuideScreens::isAlone(ViewName::FunctionPanel) &&
        GuideScreens::isUsable(*GuideTargets::functionPanelCloseButton()))
        return kClosePanel;
    return {};
}

} // namespace

TESS_COMPONENT(GuideNudge);

void GuideNudge::leadOn(Handle<GuideNudge>& nudge, int nextStepId) {
    const std::string_view hint = hintTowards(nextStepId);
    if (!nudge && !hint.empty()) {
        Node* layer = UIViewMgr::getInst().getUILayerTr(UILayerType::UILT_GuideView);
        if (const Node* made = instantiate("Prefabs/UI/NoviceGuide/GuideNudge", layer))
            nudge = made->require<GuideNudge>();
    }
    // Still null if no hint has been due so far, or if the prefab could not be made; then there is
    // nothing to hide either.
    if (!nudge)
        return;
    if (hint == kTapWater)
        nudge->show(hint, &nudge->node().child(kTapWater));
    else if (hint == kClosePanel)
        nudge->show(hint, GuideTargets::functionPanelCloseButton());
    else
        nudge->hide();
}

Node* GuideNudge::target() const {
    return node().child<NG_Finger>("Finger").pointedAt();
}

void GuideNudge::show(std::string_view hint, Node* target) const {
    // hide() passes an empty hint, which equals neither name, so both texts go off and the null
    // target closes the finger.
    for (const std::string_view name : {kTapWater, kClosePanel})
        node().child(name).setActive(name == hint);
    auto& finger = node().child<NG_Finger>("Finger");
    if (target)
        finger.OpenFinger_UI(target);
    else
        finger.CloseFinger();
}

} // namespace tess
