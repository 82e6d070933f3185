/*
 * Shows a toast: Init picks one of two backgrounds, writes the text, pops it in and schedules the
 * close, which takes the node off UIViewMgr's list before destroying it.
 */
#include "framework/ui/TipsView.h"

#include "engine/ui/Text.h"
#include "framework/ui/UIViewMgr.h"

namespace tess {

TESS_COMPONENT(TipsView);

void TipsView::Init(const std::string& str, int index) {
    constexpr int kWarningStyle = 2;
    constexpr float kLifeSeconds = 1;

    Node& background = child(index == kWarningStyle ? "bg" : "bgNormal");
    background.setActive(true);
    background.child<Text>("Text").setText(str);
    playAtion(background);
    callAfter(kLifeSeconds, [this] { CloseTipsView(); });
}

void TipsView::CloseTipsView() {
    UIViewMgr::getInst().CloseUI(node());
    node().destroy();
}

} // namespace tess
