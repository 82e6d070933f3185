#pragma once

#include "economy/save/records/UserOrnamentGroupInfo.h"
#include "framework/Singleton.h"

#include <vector>

namespace tess {

/// A page of the album.
enum class PictureType { Fish = 1, Land = 2, Ornament = 3 };

/// Answers where red dots go: on what is new in the album and the knapsack, which is saved, and on the group slots that
/// can be bought now, which is not.
class D_RedPointDataCtrl : public Singleton<D_RedPointDataCtrl> {
public:
    void Init() { InitOrnamentGroupRedInfo(); }

    void addPictureItemRedPoint(PictureType type, int id);
    bool havePictureItemRedPoint(PictureType type, int id) const;
    void removePictureItemRedPoint(PictureType type, int id);
    std::vector<int> getPictureItemLstWithType(PictureType type) const;

    void addKnapsackRedPoint(int id);
    bool haveKnapsackRedPoint(int id) const;
    void removeKnapsackRedPoint(int id);

    void InitOrnamentGroupRedInfo();
    /// Gives a dot to each slot that is affordable, not bought, and whose group's predecessor is complete.
    void RefreshInitOrnamentGroupRedInfo();
    /// Refreshes, and says whether any slot has a dot.
    bool haveOrnamentGroupRed();
    /// As of the last refresh.
    bool isOrnamentGroupRed(int groupId, int orderIndex = UserOrnamentGroupInfo::kLandSlot) const;
    /// Until the next refresh.
    void closeOrnamentGroupRed(int groupId, int orderIndex);

private:
    struct OrnamengGroupRedInfoStruct {
        Shared<UserOrnamentGroupInfo> userOrnamentGroupInfo;
        int orderIndex = 0;
        BigInt price;
        bool showDian = false;

        bool is(int groupId, int slot) const { return userOrnamentGroupInfo->id() == groupId && orderIndex == slot; }
    };

    std::vector<OrnamengGroupRedInfoStruct> ornamengGroupRedInfoStructLst;
};

} // namespace tess
