#include "screens/panels/function/FT_ProsperityUI.h"

#include "framework/ui/UIViewMgr.h"

namespace tess {

TESS_COMPONENT(FT_ProsperityUI);

void FT_ProsperityUI::leaveScreen() {
    // At once, where closing alone would let it fade over the next screen.
    if (Node* panel = UIViewMgr::getInst().getViewGo(ViewName::FunctionPanel))
        panel->setActive(false);
    UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
}

} // namespace tess
