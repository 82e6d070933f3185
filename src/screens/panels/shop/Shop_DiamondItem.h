#pragma once

#include "screens/panels/shop/Shop_BaseItem.h"

namespace tess {

/// A pack of diamonds. It gives twice its contents the first time, and a bonus on top of them ever after.
class Shop_DiamondItem : public Shop_BaseItem {
private:
    void initContents() override;
    void onBuyBtnClick() override;
    void Refresh() override;
    void updateLanguage() override;

    bool isDoubled() const;
    void showOffer() const;
};

} // namespace tess
