/*
 * Answers questions about the open views, the tank and single widgets from their present state,
 * and keeps none of its own.
 */
#include "guide/GuideScreens.h"

#include "engine/ui/UISystem.h"
#include "framework/ui/UIViewMgr.h"
#include "world/FishTankMgr.h"
#include "world/touch/FT_TouchController.h"

#include <algorithm>

namespace tess::GuideScreens {

bool isAlone(std::string_view viewName) {
    // Each registered view must be active exactly when it is the one asked for. The overlay is
    // passed over, open or not.
    return std::ranges::all_of(UIViewConfig::uIRegisterDataLst(), [viewName](const UIRegisterData& view) {
        return view.uiName == ViewName::NoviceGuidePanel ||
               UIViewMgr::getInst().IsAcitveView(view.uiName) == (view.uiName == viewName);
    });
}

bool isPlayerBusy() {
    const FishTankMgr& tank = FishTankMgr::getInst();
    return !tank.canCtrl || tank.TouchController().CacheCameraTarget();
}

bool isUsable(const Node& widget) {
    const std::optional<WidgetView> view = uiSystem().viewOf(widget);
    return view && view->pressable;
}

void press(Node& widget) {
    PointerEvent click;
    // Calls the handler directly, so an overlay that takes the player's presses does not stop it.
    // A widget without a running handler is left alone.
    if (auto* handler = runningOn<ClickHandler>(widget))
        handler->onPointerClick(click);
}

} // namespace tess::GuideScreens
