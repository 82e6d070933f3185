/*
 * Sells a diamond pack, doubled while its id is missing from the player's
 * curDoubleDiamondShopItemLst and with the pack's bonus afterwards. A tap works out the amount,
 * records the id, grants the diamonds and redraws the offer.
 */
#include "screens/panels/shop/Shop_DiamondItem.h"

#include "economy/AllDataMgr.h"
#include "engine/ui/Text.h"
#include "screens/panels/shop/BundleItem.h"
#include "screens/panels/shop/Pack.h"

#include <algorithm>

namespace tess {
namespace {

constexpr int kDoubledText = 4581;
constexpr int kBonusText = 4582;

} // namespace

TESS_COMPONENT(Shop_DiamondItem);

void Shop_DiamondItem::initContents() {
    showPicture("bg/Img_Icon/Icon", "Icon/Shop/" + curInfo->imagePath);
}

void Shop_DiamondItem::onBuyBtnClick() {
    const Pack pack = Pack::withId(curInfo->id);
    pack.reportClick();

    // Only the first listed item counts, and at(0) throws if the bundle has none.
    const BundleItem listed = BundleItem::allOf(contents(RewardPanelType::Shop)).at(0);
    const float worth = static_cast<float>(listed.count) * listed.unitValue();
    // If the contents are worth 60, pack 3001 gives 2 * 60 = 120 the first time and 60 + 20 = 80
    // later. This must come before the id is recorded, which turns isDoubled false.
    const int amount = isDoubled() ? static_cast<int>(2 * worth) : static_cast<int>(worth) + pack.bonus;
    if (isDoubled())
        AllDataMgr::getInst().curDoubleDiamondShopItemLst.push_back(curInfo->id);
    grant({{{BundleItem::kDiamondId, amount}}, RewardPanelType::Shop});

    Refresh();
    pack.reportFinish();
}

void Shop_DiamondItem::Refresh() {
    Shop_BaseItem::Refresh();
    showOffer();
}

void Shop_DiamondItem::updateLanguage() {
    Shop_BaseItem::updateLanguage();
    showOffer();
}

bool Shop_DiamondItem::isDoubled() const {
    return std::ranges::count(AllDataMgr::getInst().curDoubleDiamondShopItemLst, curInfo->id) == 0;
}

void Shop_DiamondItem::showOffer() const {
    child<Text>("bg/Content/Discount/Text")
        .setText(isDoubled() ? localised(kDoubledText) : localised(kBonusText, Pack::withId(curInfo->id).bonus));
    // Replaces the badge that Init took from the row, since Refresh runs after it.
    showRecommend(isDoubled() ? Badge::Double : static_cast<Badge>(curInfo->recommend));
}

} // namespace tess
