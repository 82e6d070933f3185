/*
 * Turns a bundle's rewards into shop items and gives an item its name and picture, where diamonds
 * use a text of their own and a sprite picked by amount.
 */
#include "screens/panels/shop/BundleItem.h"

#include "economy/rewards/AllRewardMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"

namespace tess {
namespace {

constexpr int kDiamondsText = 4546;

} // namespace

std::vector<BundleItem> BundleItem::allOf(const RewardInfo& bundle) {
    std::vector<BundleItem> items;
    // Ids without a row in the table are skipped, so the result may be shorter than the bundle.
    for (const auto& [id, count] : bundle.curKnapsackIdsDic)
        if (Shared<KnapsackInfo> row = ResourcesMgr::getInst().getKnapsackInfo(id))
            items.push_back({std::move(row), count});
    return items;
}

const std::string& BundleItem::noun() const {
    return localised(isDiamond() ? kDiamondsText : row->languageNameId);
}

std::string BundleItem::picture() const {
    return isDiamond() ? std::string(AllRewardMgr::getDiamondSprite(diamonds())) : icon();
}

} // namespace tess
