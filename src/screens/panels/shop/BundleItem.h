#pragma once

#include "config/rows/KnapsackInfo.h"

#include <string>
#include <vector>

namespace tess {

struct RewardInfo;

/// One entry of a bundle, as the screens show it.
struct BundleItem {
    /// The item that stands for one diamond.
    static constexpr int kDiamondId = 2001;

    Shared<KnapsackInfo> row;
    int count = 0;

    /// In the bundle's order, without the ids that the item table lacks.
    static std::vector<BundleItem> allOf(const RewardInfo& bundle);

    bool isDiamond() const { return row->knapsackType == static_cast<int>(KnapsackType::Diamond); }
    /// What one of a diamond item is worth.
    float unitValue() const { return row->valueLst.empty() ? 0 : row->valueLst.front(); }
    int diamonds() const { return count * static_cast<int>(unitValue()); }

    /// The word for diamonds, or the item's name.
    const std::string& noun() const;
    /// Paths for ResourcesMgr::loadSprite: the item's own icon, and the same but a heap for diamonds.
    std::string icon() const { return "Icon/Knapsack/" + row->imgPath; }
    std::string picture() const;
};

} // namespace tess
