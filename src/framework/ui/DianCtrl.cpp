/*
 * Switches the dot's node on and off.
 */
#include "framework/ui/DianCtrl.h"

namespace tess {

TESS_COMPONENT(DianCtrl);

void DianCtrl::acitveGameObject(bool isActive) {
    node().setActive(isActive);
    if (actvieAction)
        actvieAction(isActive);
}

// Unlike acitveGameObject, this does not run actvieAction.
void DianCtrl::openRed() const {
    node().setActive(true);
    RedDian().setActive(true);
}

} // namespace tess
