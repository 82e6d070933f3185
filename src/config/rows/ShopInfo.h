#pragma once

#include "config/Record.h"

#include <string>
#include <vector>

namespace tess {

enum class ShopType { Gift = 1, Item = 2, Diamond = 3, DailyReward = 5, WeeklyReward = 6 };

/// An entry of the shop, or a liveness reward of the task panel.
struct ShopInfo {
    int id = 0;
    std::string name;
    std::string des;
    int shopType = 0;                     ///< See ShopType.
    int priceType = 0;                    ///< 0 diamonds, 1 money.
    float price1 = 0;                     ///< Diamonds, or money in the Chinese edition; 0 is free.
    float price2 = 0;                     ///< Money in the other edition.
    int buyLimitCount = 0;                ///< 2 marks an entry that is offered for a limited time.
    int limitTime = 0;                    ///< Minutes of that time; for a liveness reward, the points it needs.
    std::string imagePath;                ///< Below "Icon/Shop/".
    std::vector<std::string> knapsackIds; ///< Each "item id|count".
    int recommend = 0;
    float discount = 0;
    int priority = 0;
    int languageNameId = 0;
    int languageDesId = 0;

    ShopType type() const { return static_cast<ShopType>(shopType); }

    Shared<ShopInfo> getCopyInfo() const;

    TESS_RECORD(ShopInfo, id, name, des, shopType, priceType, price1, price2, buyLimitCount, limitTime, imagePath,
                knapsackIds, recommend, discount, priority, languageNameId, languageDesId)
};

} // namespace tess
