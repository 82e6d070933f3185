#pragma once

#include "config/Dictionary.h"
#include "config/Record.h"
#include "config/rows/GuideInfo.h"

#include <vector>

namespace tess {

/// The player's progress through the tutorial.
struct UserGuideInfo {
    Dictionary<int, Shared<GuideInfo>> curGuideInfoDic; ///< The guide table as it was when the save was made.
    int curMainGuideId = 1;  ///< The step of the main chain that was opened or completed last.
    int curSelfGuideId = -1; ///< The same for the feature chains.
    bool IsMainGuidOver = false;
    bool IsSelfGuidOver = false;
    std::vector<int> completeGuideList;

    UserGuideInfo() = default;
    explicit UserGuideInfo(const SharedList<GuideInfo>& rows);

    /// The saved row of a step that is still to do; null for a completed or unknown one.
    Shared<GuideInfo> getGuideInfo(int id) const;
    /// Completes a step and reports it to analytics. False when it was complete already.
    bool AddCompleteGuideID(int id);
    /// The gate that features wait behind: open for every step while the tutorial is switched off.
    bool IsCompleteGuide(int id) const;
    bool IsExitMainGuide() const { return IsCompleteGuide(curMainGuideId); }
    bool IsExitSelfGuide() const { return IsCompleteGuide(curSelfGuideId); }

    TESS_RECORD(UserGuideInfo, curGuideInfoDic, curMainGuideId, curSelfGuideId, IsMainGuidOver, IsSelfGuidOver,
                completeGuideList)
};

} // namespace tess
