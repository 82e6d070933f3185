/*
 * Keeps the ids of completed tutorial steps and answers from them which steps are still to do. The
 * rows come from the copy in the record, not from the current tables.
 */
#include "economy/save/records/UserGuideInfo.h"

#include "economy/Lists.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"

namespace tess {

UserGuideInfo::UserGuideInfo(const SharedList<GuideInfo>& rows) {
    // When two rows share an id, the first one stays.
    for (const Shared<GuideInfo>& row : rows)
        if (!curGuideInfoDic.contains(row->id))
            curGuideInfoDic[row->id] = row;
}

Shared<GuideInfo> UserGuideInfo::getGuideInfo(int id) const {
    return !contains(completeGuideList, id) && curGuideInfoDic.contains(id) ? curGuideInfoDic.at(id) : nullptr;
}

bool UserGuideInfo::AddCompleteGuideID(int id) {
    // Only a newly added id gets past this, so repeated calls report a step once.
    if (!addOnce(completeGuideList, id))
        return false;
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::GuideStep_Id_Exit, id);
    return true;
}

bool UserGuideInfo::IsCompleteGuide(int id) const {
    return !GameMgr::getInst().isGuide || contains(completeGuideList, id);
}

} // namespace tess
