#pragma once

#include "screens/panels/shop/Shop_BaseItem.h"

namespace tess {

struct BundleItem;

/// A gift pack. It shows what it holds, and pressing one of those things names it in the shop's bubble.
class Shop_GiftItem : public Shop_BaseItem {
private:
    void initContents() override;
    void onBuyBtnClick() override;

    static void showItem(const Node& slot, const BundleItem& item);
};

} // namespace tess
