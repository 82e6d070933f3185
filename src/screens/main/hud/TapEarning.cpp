/*
 * Finds out whether the player has tapped the water and pays for a tap. The two functions are
 * separate, so that a tap can also be paid without a finger, as the first skill does; the source
 * then keeps it out of the online click count.
 */
#include "screens/main/hud/TapEarning.h"

#include "config/rows/TaskInfo.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UISystem.h"
#include "framework/resources/ObjectPoolMgr.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/CommonUtils.h"
#include "world/touch/InputFinger.h"

namespace tess::TapEarning {

std::optional<Vec2> releasedOverTank() {
    if (!InputFinger::GetTouchUp(0) || uiSystem().wasReleasedOnWidget() || CommonUtils::IsClickUI())
        return std::nullopt;
    return InputFinger::GetTouchPos(0);
}

void earn(Node& effectParent, Vec2 screenPoint, Source source) {
    // This test governs the coins and the floating number. Task progress, sound and click count
    // follow in either case.
    if (UIViewMgr::getInst().Indextest() == 1) {
        // Kept as a copy, so that the number shown and the sum added are the same.
        const BigInt amount = AllDataMgr::getInst().CurUserClickEarning();
        ObjectPoolMgr::getInst().OpenClickEffect(&effectParent, CanvasSpace::screenToWorld(screenPoint),
                                                 BigUnit::getUnitMorePointString(amount));
        AllDataMgr::getInst().AddEarning(amount);
    }
    D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::ClickEarning);
    AudioMgr::getInst().PlayEffect(Sound::kClickScreen);
    if (source == Source::Player)
        D_WaterDataCtrl::getInst().recordOnlineClickCount();
}

} // namespace tess::TapEarning
