#pragma once

#include "screens/panels/shop/Shop_BaseItem.h"

namespace tess {

/// An item of the shop: bought with diamonds, or free once in a while. The wait is saved with the game.
class Shop_KnapsackItem : public Shop_BaseItem {
public:
    /// What the dots of the shop's button and of its items tab stand for.
    static bool isFreeItemReady();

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
