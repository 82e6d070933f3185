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

    TESS_RECORD(UserGuideInfo, curGuideInfoDic, curMainGuideId, curSelfGuideId, IsMainGuidOver, IsSelfGuidOver,
                completeGuideList)
};

} // namespace tess
