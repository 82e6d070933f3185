#include "framework/ui/CheckTipsView.h"

#include "engine/ui/Text.h"
#include "framework/ui/UIViewMgr.h"

namespace tess {

TESS_COMPONENT(CheckTipsView);

void CheckTipsView::Init(const CheckTipsView_Open& openInfo) {
    bindButton("bg/Btn_Yes", [this, action = openInfo.yesEvent] { answer(action); });
    bindButton("bg/Btn_No", [this, action = openInfo.noEvent] { answer(action); });
    child<Text>("bg/Image/Text").setText(openInfo.str);
    playAtion(child("bg"));
}

void CheckTipsView::answer(const Action& action) {
    // First, so that neither a failing action nor a second finger can have the question answered twice.
    CloseTipsView();
    if (action)
        action();
}

void CheckTipsView::CloseTipsView() {
    UIViewMgr::getInst().CloseUI(node());
    node().setActive(false);
    node().destroy();
}

} // namespace tess
