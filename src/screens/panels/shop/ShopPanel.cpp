/*
 * Builds the shop's entries from the sorted shop table, one list for each of the first three tabs,
 * and switches between the tabs' pages. InitView makes the entries and connects the toggles; from
 * then on a toggle's change drives onTabChange, which shows the page, plays its entrance and
 * reports it. The counters, the items tab's dot and the bubble follow events, some of which the
 * entries themselves raise. The enum Tab ties it together: it indexes the toggles, the pages, the
 * entry lists and the tables below, so their orders must agree.
 */
#include "screens/panels/shop/ShopPanel.h"

#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/ViewRecords.h"
#include "framework/ui/RowList.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/panels/shop/Shop_KnapsackItem.h"
#include "screens/panels/shop/ShowTipsInfo.h"

#include <algorithm>

namespace tess {
namespace {

constexpr float kSecondsBetweenEntries = 0.06F;

/// In the order of the tabs.
constexpr std::pair<ShopType, std::string_view> kSections[] = {
    {ShopType::Gift, "bg/Scrolls/GiftScroll/Viewport/Content/GiftItem"},
    {ShopType::Item, "bg/Scrolls/KnapsackScroll/Viewport/Content/KnapsackItem"},
    {ShopType::Diamond, "bg/Scrolls/DiamondScroll/Viewport/Content/DiamondItem"},
};

// Indexed by Tab, so it needs one event for each tab, the month card included, while kSections
// stops at the three tabs that are built from rows.
constexpr DataPointMgr::Name kTabEvents[] = {DataPointMgr::Shop_Gift_Click, DataPointMgr::Shop_Item_Click,
                                             DataPointMgr::Shop_Diamond_Click, DataPointMgr::Shop_Card_Click};

} // namespace

TESS_COMPONENT(ShopPanel);

void ShopPanel::InitView(const ViewData& /*data*/) {
    tr_Tips = child("bg/Scrolls/Tips");
    bindButton("bg/Title/Btn_Back", &ShopPanel::onBackClick);
    buildEntries();
    for (const Tab tab : {Gifts, Items, Diamonds, MonthCard}) {
        to_LeftItemArr[tab] = child("bg/LeftGroup").childAt(tab).require<Toggle>();
        to_LeftItemArr[tab]->onValueChanged.connect([this, tab](bool isOn) { onTabChange(tab, isOn); });
    }
    CheckInit();
}

// Clearing the toggles first makes switching Gifts on a change even if it was the tab last shown,
// and that change is what runs onTabChange for the first page.
void ShopPanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    playAtion(child("bg"));
    child<ToggleGroup>("bg/LeftGroup").setAllTogglesOff();
    to_LeftItemArr[Gifts]->setIsOn(true);
}

// Needs the toggles that InitView stores, because showFreeItemDot goes through to_LeftItemArr. The
// three calls at the end draw the present state, as the events tell only of later changes.
void ShopPanel::onRegisterEvent() {
    // Not onUserDiamondChangeEvent: granted diamonds are counted up by their flight, which then raises this one.
    listen(EventConst::onSelfDiamondUpdateEvent, &ShopPanel::showDiamonds);
    listen(EventConst::onUserEarningChangeEvent, &ShopPanel::showCoins);
    listen(EventConst::onShopPanelShowTipsEvent, &ShopPanel::onShowTips);
    listen(EventConst::onGameFixedSecondUpdateEvent, &ShopPanel::showFreeItemDot);
    showDiamonds();
    showCoins();
    showFreeItemDot();
}

void ShopPanel::buildEntries() {
    SharedList<ShopInfo> rows = ResourcesMgr::getInst().getShopInfoLst();
    // Lower priority values come first, and rows of equal priority keep the order of the table.
    std::ranges::stable_sort(rows, {}, &ShopInfo::priority);
    for (const Tab tab : {Gifts, Items, Diamonds}) {
        const Node& pattern = child(kSections[tab].second);
        for (const Shared<ShopInfo>& row : rows) {
            if (row->type() != kSections[tab].first)
                continue;
            // The copy is found by its base class, so this loop serves the three kinds of entry
            // alike; Init then runs what the kind adds.
            auto& entry = shownCopyOf(pattern).require<Shop_BaseItem>();
            entry.Init(row);
            entries[tab].emplace_back(entry);
        }
    }
}

void ShopPanel::onTabChange(Tab tab, bool isOn) {
    // OpenView switches Gifts on without a tap, so this tab stays silent.
    if (tab != Gifts)
        playClickSound();
    child("bg/Scrolls").childAt(tab).setActive(isOn);
    if (!isOn)
        return;
    // The month card has no entries, so its list here is empty. A tab that is switched off has
    // returned above and reports nothing.
    entrance.play(*this, tab, entries[tab], kSecondsBetweenEntries);
    D_DataPointCtrl::getInst().sendMessage(kTabEvents[tab]);
}

// The target is read only when the bubble is to be shown, so a request to hide it may leave
// targetTr empty.
void ShopPanel::onShowTips(const ShowTipsInfo& tips) {
    tr_Tips->setActive(tips.isAcitve);
    if (tips.isAcitve) {
        tr_Tips->child<Text>("Text").setText(tips.str);
        tr_Tips->setParent(tips.targetTr.get(), false);
        tr_Tips->setPosition(tips.targetTr->position());
    }
    // The callback can outlive the panel, so it holds its own handle to the bubble and tests it
    // instead of reaching through this.
    GameMgr::getInst().SetClickUpCallBack([bubble = tr_Tips] {
        if (bubble)
            bubble->setActive(false);
    });
}

void ShopPanel::onBackClick() {
    UIViewMgr::getInst().OpenPanel(ViewName::MainScenePanel, MainSceneOpenInfo{.isPlayAnim = true});
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Shop_Close);
    onCloseView();
}

void ShopPanel::showDiamonds() const {
    child<Text>("Diamond/Text").setText(std::to_string(AllDataMgr::getInst().curUserDiamond));
}

void ShopPanel::showCoins() const {
    child<Text>("Earning/Text").setText(BigUnit::getUnitMorePointString(AllDataMgr::getInst().curUserEarning));
}

void ShopPanel::showFreeItemDot() const {
    to_LeftItemArr[Items]->node().child("dian").setActive(Shop_KnapsackItem::isFreeItemReady());
}

} // namespace tess
