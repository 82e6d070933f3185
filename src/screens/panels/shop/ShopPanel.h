#pragma once

#include "framework/ui/ViewBase.h"
#include "screens/panels/Entrance.h"

#include <array>

namespace tess {

class Shop_BaseItem;
struct ShowTipsInfo;

/// The shop: gift packs, items, diamond packs and the month card, a tab each. Its entries are built once, from the shop
/// table. Nothing in it costs money.
class ShopPanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;

private:
    enum Tab { Gifts, Items, Diamonds, MonthCard, TabCount };

    void onRegisterEvent() override;
    void buildEntries();
    void onTabChange(Tab tab, bool isOn);
    void onShowTips(const ShowTipsInfo& tips);
    void onBackClick();
    void showDiamonds() const;
    void showCoins() const;
    void showFreeItemDot() const;

    std::array<Handle<Toggle>, TabCount> to_LeftItemArr;
    std::array<std::vector<Handle<Shop_BaseItem>>, TabCount> entries;
    Entrance entrance;
    Handle<Node> tr_Tips;
};

} // namespace tess
