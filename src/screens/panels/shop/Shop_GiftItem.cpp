/*
 * Shows the contents of a gift pack, a slot for each item, and grants them on a tap if the row's
 * price type is Gift. Pressing an item's icon raises an event that ShopPanel answers by placing
 * its bubble there.
 */
#include "screens/panels/shop/Shop_GiftItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/RowList.h"
#include "screens/panels/shop/BundleItem.h"
#include "screens/panels/shop/Pack.h"
#include "screens/panels/shop/ShowTipsInfo.h"

#include <fmt/core.h>

namespace tess {

TESS_COMPONENT(Shop_GiftItem);

void Shop_GiftItem::initContents() {
    RowList<RectTransform> slots;
    slots.bind(child("bg/ItemGroup/Item"));
    for (const BundleItem& item : BundleItem::allOf(contents(RewardPanelType::Shop)))
        showItem(slots.add().node(), item);
    showPicture("bg/Img_Icon", "Icon/Shop/" + curInfo->imagePath);
}

void Shop_GiftItem::onBuyBtnClick() {
    const Pack pack = Pack::withId(curInfo->id);
    pack.reportClick();
    // With another price type nothing is granted, yet both events are still reported.
    if (priceType() == PriceType::Gift)
        grant(contents(RewardPanelType::Shop));
    pack.reportFinish();
}

void Shop_GiftItem::showItem(const Node& slot, const BundleItem& item) {
    Node& icon = slot.child("Image");
    icon.require<Image>().setSprite(item.picture());
    slot.child<Text>("Text").setText(fmt::format("x{}", item.count));
    // The item is captured by value because the list it comes from is gone once initContents ends.
    // The icon is the very node that the handler is attached to, so a reference is enough.
    OnClickDown(icon, [&icon, item](const PointerEvent&) {
        EventManager::getInst().TriggerEvent(
            EventConst::onShopPanelShowTipsEvent,
            ShowTipsInfo{true, icon, fmt::format("x {0} {1}\n", item.count, item.noun())});
    });
}

} // namespace tess
