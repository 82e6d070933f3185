#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

/// An island: a land and the ornaments that are bought onto it one by one. Each factor multiplies those of the
/// groups before it in the table.
struct OrnamentGroupInfo {
    int id = 0;
    std::string name;
    int editorDataId = 0; ///< Selects the layout, "Data/OrnamentGroupData/" + this.
    int preId = 0;        ///< The group to complete first; 0 for none.
    int LandId = 0;
    std::vector<int> OrnamentIdLst; ///< In slot order, from slot 2.
    std::vector<std::string> knapsackIds;
    float unLock_PriceMutiply = 0;
    float priceMutiply = 0;
    float earningMutiply = 0;
    std::string iconPath; ///< Below "Icon/OrnamentGroup/".
    int languageNameId = 0;
    std::vector<int> upgrade_EarningLst;  ///< [seconds until the coins stop piling up, seconds a step]
    std::vector<int> upgrade_DiamondLst;  ///< [seconds a step, diamonds a step]
    std::vector<int> upgrade_MutLst;      ///< Factor of a level's price, as [number, power of 1000].
    std::vector<int> upgrade_PriceMutLst; ///< Factor of a level's earning, despite its name.

    Shared<OrnamentGroupInfo> getCopyInfo() const;

    TESS_RECORD(OrnamentGroupInfo, id, name, editorDataId, preId, LandId, OrnamentIdLst, knapsackIds,
                unLock_PriceMutiply, priceMutiply, earningMutiply, iconPath, languageNameId, upgrade_EarningLst,
                upgrade_DiamondLst, upgrade_MutLst, upgrade_PriceMutLst)
};

} // namespace tess
