#pragma once

#include "config/Record.h"

#include <vector>

namespace tess {

/// The red dot of one catalogue land.
struct RedPointItemStruct {
    int id = 0;
    int curState = -1;
    int tempState = -1;
    bool isShowDian = false;

    TESS_RECORD(RedPointItemStruct, id, curState, tempState, isShowDian)
};

/// The ids that are marked as new in the knapsack and the album.
struct UserRedPointInfo {
    std::vector<int> RP_KnapsackItemLst;
    std::vector<int> RP_FishPictureItemLst;
    std::vector<int> RP_LandPictureItemLst;
    std::vector<int> RP_OrnamentPictureItemLst;
    SharedList<RedPointItemStruct> landRedPointLst;

    /// Gives a dot to each land that has become affordable, and says whether any land has one.
    bool updateLandRedPoint();
    bool haveLandRedPoint(int id) const;
    void closeLandRedPoint(int id);

    TESS_RECORD(UserRedPointInfo, RP_KnapsackItemLst, RP_FishPictureItemLst, RP_LandPictureItemLst,
                RP_OrnamentPictureItemLst, landRedPointLst)
};

} // namespace tess
