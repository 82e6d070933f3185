#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

/// A step of the tutorial.
struct GuideInfo {
    int id = 0;
    int proGuideId = 0;
    int nextGuideId = 0; ///< 0 on the last step of a chain.
    int skipGuideId = 0;
    int speicalGuideIndex = 0;
    int dialogPosType = 0; ///< The dialogue's anchor, 0 to 4.
    int guideGroup = 0;
    std::vector<std::string> dialogMsgList; ///< The lines to show when the language table has none.
    int guideType = 0;                      ///< How the step is presented, 0 to 6.
    int languageDialogMsgId = 0;

    Shared<GuideInfo> getCopyInfo() const;

    TESS_RECORD(GuideInfo, id, proGuideId, nextGuideId, skipGuideId, speicalGuideIndex, dialogPosType, guideGroup,
                dialogMsgList, guideType, languageDialogMsgId)
};

} // namespace tess
