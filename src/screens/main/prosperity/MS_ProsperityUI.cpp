/*
 * Closes the main screen when the prosperity widget asks to leave it.
 */
#include "screens/main/prosperity/MS_ProsperityUI.h"

#include "screens/main/MainScene.h"

namespace tess {

TESS_COMPONENT(MS_ProsperityUI);

void MS_ProsperityUI::leaveScreen() {
    MainScene::close(false);
}

} // namespace tess
