/*
 * Turns changes in whether a land can be bought into red dots. `updateLandRedPoint` compares each
 * land's fresh state with the stored one and touches the dot only when they differ, so a dot
 * closed by `closeLandRedPoint` stays closed while the land remains affordable.
 */
#include "economy/save/records/UserRedPointInfo.h"

#include "economy/Lists.h"
#include "economy/controllers/D_LandDataCtrl.h"

namespace tess {

bool UserRedPointInfo::updateLandRedPoint() {
    for (const auto& land : landRedPointLst) {
        land->tempState = D_LandDataCtrl::getInst().checkCanBuy(land->id) ? 1 : 0;
        // `curState` starts at -1, so the first pass always counts as a change. Going 0 to 1
        // lights the dot, and 1 to 0 clears it.
        if (land->tempState != land->curState)
            land->isShowDian = land->tempState == 1;
        land->curState = land->tempState;
    }
    return std::ranges::any_of(landRedPointLst, &RedPointItemStruct::isShowDian);
}

bool UserRedPointInfo::haveLandRedPoint(int id) const {
    return std::ranges::any_of(landRedPointLst, [id](const auto& land) { return land->id == id && land->isShowDian; });
}

void UserRedPointInfo::closeLandRedPoint(int id) {
    if (const auto land = firstOf(landRedPointLst, [id](const RedPointItemStruct& entry) { return entry.id == id; }))
        land->isShowDian = false;
}

} // namespace tess
