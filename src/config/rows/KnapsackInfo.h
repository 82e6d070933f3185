#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

/// What an item does, and what its values are. From PlantMutiply on, the one value is a permanent multiplier.
enum class KnapsackType {
    None = 0,
    Mutiply = 1,        ///< [minutes, multiplier]
    Immediately = 2,    ///< [minutes of earning]
    Diamond = 3,        ///< [diamonds]
    FishLimitCount = 4, ///< [places for fish]
    PlantMutiply = 10,
    StoneMutiply = 11,
    RockMutiply = 12,
    TreasuresMutiply = 13,
    SpecialMutiply = 14,
    AllOrnamentMutiply = 15,
    ClickEarningMutiply = 16,
};

/// A kind of item.
struct KnapsackInfo {
    int id = 0;
    std::string name;
    std::string des;
    int knapsackType = 0;
    std::vector<float> valueLst; ///< See KnapsackType.
    std::string imgPath;         ///< Below "Icon/Knapsack/".
    std::string imgShopPath;
    int isAutoUse = 0; ///< 1: used as soon as it is granted.
    int languageNameId = 0;
    int languageDesId = 0;

    Shared<KnapsackInfo> getCopyInfo() const;

    TESS_RECORD(KnapsackInfo, id, name, des, knapsackType, valueLst, imgPath, imgShopPath, isAutoUse, languageNameId,
                languageDesId)
};

} // namespace tess
