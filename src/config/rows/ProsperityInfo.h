#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

/// A stage of prosperity. The table lists them by rising `finishValue`.
struct ProsperityInfo {
    int id = 0;
    std::string name;
    std::string des;
    int finishValue = 0;
    std::vector<int> rewardID_Count; ///< [item id, count]
    std::string achieveIconPath;     ///< Below "Icon/Prosperity/".
    std::string giftIconPath;        ///< Below "Icon/Prosperity/".
    int sizeType = 0;
    int languageDesId = 0;

    Shared<ProsperityInfo> getCopyInfo() const;

    TESS_RECORD(ProsperityInfo, id, name, des, finishValue, rewardID_Count, achieveIconPath, giftIconPath, sizeType,
                languageDesId)
};

} // namespace tess
