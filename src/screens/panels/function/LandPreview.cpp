/*
 * Closes the panel by name, so the close button's camera return and delayed main screen stay out,
 * and creates the land before editor mode begins.
 */
#include "screens/panels/function/LandPreview.h"

#include "framework/ui/UIViewMgr.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"

namespace tess {

void previewLand(int landId, LandUserType type) {
    UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
    UIViewMgr::getInst().OpenPanel(ViewName::EditorPanel);
    FishTankMgr::getInst().LandController().CreateLandEntity(landId, type);
    FishTankMgr::getInst().setIsEditorMode(true);
}

} // namespace tess
