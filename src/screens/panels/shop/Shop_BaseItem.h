#pragma once

#include "config/rows/ShopInfo.h"
#include "economy/rewards/RewardInfo.h"
#include "framework/ui/UIBase.h"

namespace tess {

/// What every entry of the shop has: a name, a badge, and a button with the price.
class Shop_BaseItem : public UIBase {
public:
    void Init(Shared<ShopInfo> info);

protected:
    enum class PriceType { Diamonds = 0, Gift = 1 };
    enum class Badge { None = 0, Hot = 1, Sale = 2, Double = 5 };

    /// Sets up what the kind of entry adds, before the first Refresh.
    virtual void initContents() = 0;
    virtual void onBuyBtnClick() = 0;
    virtual void Refresh();
    void updateLanguage() override;

    PriceType priceType() const { return static_cast<PriceType>(curInfo->priceType); }
    bool isFree() const { return curInfo->price1 == 0; }
    /// What the row lists.
    RewardInfo contents(RewardPanelType panelType) const;
    static void grant(const RewardInfo& bundle);
    void showRecommend(Badge badge) const;
    void showPriceIcon(bool shown) const;
    void showPicture(std::string_view childPath, const std::string& sprite) const;

    Shared<ShopInfo> curInfo;
    Handle<Button> btn_Buy;
};

} // namespace tess
