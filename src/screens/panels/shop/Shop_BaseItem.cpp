/*
 * Gives each shop entry its name, badge, price caption and button, and leaves the contents and the
 * purchase to the derived classes. Init stores the row, binds the button, lets initContents add
 * its part and then calls Refresh, which derived classes extend. The row in curInfo is the shared
 * state that nearly everything here reads, so nothing else may be called before Init has set it.
 */
#include "screens/panels/shop/Shop_BaseItem.h"

#include "economy/rewards/AllRewardMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/resources/SpriteMgr.h"
#include "framework/seams/D_DataPointCtrl.h"

namespace tess {
namespace {

constexpr int kFreeText = 94032;

} // namespace

void Shop_BaseItem::Init(Shared<ShopInfo> info) {
    curInfo = std::move(info);
    btn_Buy = bindButton("bg/Btn_Buy", &Shop_BaseItem::onBuyBtnClick);
    // A recommend value that matches none of the three badges, such as 0, hides them all.
    showRecommend(static_cast<Badge>(curInfo->recommend));
    initContents();
    Refresh();
    CheckInit();
}

void Shop_BaseItem::Refresh() {
    // A price of 0 makes an entry free whatever its price type, so the icon needs both a price and
    // the diamond type.
    showPriceIcon(!isFree() && priceType() == PriceType::Diamonds);
    if (isFree()) {
        btn_Buy->image().setSprite(SpriteMgr::getInst().sp_Shop_BtnGreenBuy);
        child<Image>("bg").setSprite(SpriteMgr::getInst().sp_Shop_BgFree);
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Shop_freecoin_click);
    }
}

void Shop_BaseItem::updateLanguage() {
    child<Text>("bg/Txt_Name").setText(localised(curInfo->languageNameId));
    if (const Node* description = node().find("bg/Content/Txt_Des"))
        description->require<Text>().setText(localised(curInfo->languageDesId));
    // A gift keeps the caption of its template.
    auto& price = child<Text>("bg/Btn_Buy/Text");
    // Free is tested first, so a row of price 0 shows the word and not the number. Other diamond
    // prices lose their decimals: 90.5 is shown as 90.
    if (isFree())
        price.setText(localised(kFreeText));
    else if (priceType() == PriceType::Diamonds)
        price.setText(std::to_string(static_cast<int>(curInfo->price1)));
}

RewardInfo Shop_BaseItem::contents(RewardPanelType panelType) const {
    return AllRewardMgr::getSwitchRewardInfo(*curInfo, panelType);
}

void Shop_BaseItem::grant(const RewardInfo& bundle) {
    AllRewardMgr::getInst().GetRewardPopoutEvent(bundle, ShowUseKanpsackType::None);
}

void Shop_BaseItem::showRecommend(Badge badge) const {
    child("bg/Hot").setActive(badge == Badge::Hot);
    child("bg/Sale").setActive(badge == Badge::Sale);
    child("bg/Double").setActive(badge == Badge::Double);
}

void Shop_BaseItem::showPriceIcon(bool shown) const {
    child("bg/Btn_Buy/Img_PriceIcon").setActive(shown);
}

void Shop_BaseItem::showPicture(std::string_view childPath, const std::string& sprite) const {
    // If no sprite is loaded, the picture of the template stays.
    if (SpritePtr picture = ResourcesMgr::getInst().loadSprite(sprite))
        child<Image>(childPath).setSprite(std::move(picture));
}

} // namespace tess
