#pragma once

#include "screens/panels/shop/Shop_BaseItem.h"

namespace tess {

/// An item of the shop: bought with diamonds, or free once in a while. The wait is saved with the game.
class Shop_KnapsackItem : public Shop_BaseItem {
public:
    /// The entry that the items tab's dot stands for.
    static constexpr int kFreeItemId = 2010;

    /// Until an entry can be taken again: 0 when it can.
    static std::int64_t secondsToWait(int shopId);

private:
    void initContents() override;
    void onBuyBtnClick() override;
    void Refresh() override;
    void onRegisterEvent() override;

    bool hasCooldown() const;
    bool pay() const;
    void checkCooldown();
};

} // namespace tess
