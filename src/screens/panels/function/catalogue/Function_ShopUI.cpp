/*
 * Runs the shop's pages: the lands first, then a list for each ornament type in the order of
 * kOrnamentTabs. Tabs, lists and page events are matched by page number alone, so their orders
 * have to agree. A tab's change shows or hides its list and applies the current sort. The sort
 * choice is kept here and applied to all lists together, so it survives a change of page. One
 * ornament card at a time is held as the selection.
 */
#include "screens/panels/function/catalogue/Function_ShopUI.h"

#include "config/rows/OrnamentInfo.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "engine/scene/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/DianCtrl.h"
#include "screens/panels/OrnamentTabs.h"
#include "screens/panels/function/FunctionTexts.h"
#include "screens/panels/function/catalogue/Shop_OrnamentScroll_Item.h"

#include <array>

namespace tess {
namespace {

/// By page. The server knows the stones' and the treasures' under each other's names.
constexpr std::array kPageEvents{DataPointMgr::Islands_Cilck, DataPointMgr::Seaweed_Cilck, DataPointMgr::Treasure_Cilck,
                                 DataPointMgr::Stone_Cilck,   DataPointMgr::Seef_Cilck,    DataPointMgr::Special_Cilck};

/// The drop-down's options after its first, which is only its caption.
constexpr std::array kSorts{&Shop_Scroll::onDefault,        &Shop_Scroll::onProsperityUpgrade,
                            &Shop_Scroll::onProsperityDown, &Shop_Scroll::onSizeUpgrade,
                            &Shop_Scroll::onSizeDown,       &Shop_Scroll::onAvailable};

// For OrderItem, which counts from 0 and has no caption entry, unlike the drop-down.
constexpr std::array kSortsByMeasure{&Shop_Scroll::onProsperityUpgrade, &Shop_Scroll::onProsperityDown,
                                     &Shop_Scroll::onNumberUpgrade,     &Shop_Scroll::onNumberDown,
                                     &Shop_Scroll::onSizeUpgrade,       &Shop_Scroll::onSizeDown};

// An ornament's type is its id divided by this: 30012 / 10000 gives type 3.
constexpr int kIdsPerOrnamentType = 10000;

} // namespace

TESS_COMPONENT(Function_ShopUI);

// Adds 1 to the tab's place because the lands come first. A type without a tab falls back to the
// land page.
int Function_ShopUI::pageOfOrnament(int ornamentId) {
    const auto* page = std::ranges::find(kOrnamentTabs, static_cast<OrnamentType>(ornamentId / kIdsPerOrnamentType));
    return page != kOrnamentTabs.end() ? static_cast<int>(page - kOrnamentTabs.begin()) + 1 : kLandPage;
}

void Function_ShopUI::Init() {
    // The lists have to exist before a tab is switched, since onPageToggle indexes them by page.
    makeLists();
    for (Toggle* tab : child("Up").getAllInChildren<Toggle>()) {
        // The capture takes the vector's size before the tab is added, so the first tab gets page
        // 0, the next page 1.
        tab->onValueChanged.connect(
            *this, [this, page = toggle_ShopUpItemLst.size()](bool isOn) { onPageToggle(page, isOn); });
        toggle_ShopUpItemLst.emplace_back(tab);
    }
    openScroll(kLandPage);

    child<Dropdown>("UpOrder/Dropdown").onValueChanged.connect(*this, [this](int value) {
        oraderValueIndex = value;
        OrderItem2(value);
        playClickSound();
    });
    CheckInit();
}

// Keeps two lists in step: shopScrollOrderLst holds every page, shop_OrnamentScrollLst leaves out
// the lands and so runs one index behind.
void Function_ShopUI::makeLists() {
    Shop_LandScroll().Init();
    shopScrollOrderLst.emplace_back(Shop_LandScroll());

    Node& pattern = child("Scrolls/Shop_OrnamentScroll");
    for (const OrnamentType type : kOrnamentTabs) {
        auto& list = instantiate(pattern, pattern.parent()).require<Shop_OrnamentScroll>();
        list.Init(type);
        shop_OrnamentScrollLst.emplace_back(list);
        shopScrollOrderLst.emplace_back(list);
    }
}

void Function_ShopUI::onRegisterEvent() {
    listen(EventConst::onFunctionOrnamentSelectEvent, &Function_ShopUI::setSelectItem);
}

void Function_ShopUI::updateLanguage() {
    std::vector<std::string> options;
    // The bound is inclusive because the caption comes before the sorts: six sorts make seven
    // options.
    for (int option = 0; option <= std::ssize(kSorts); ++option)
        options.push_back(localised(FunctionTexts::kFirstSortOption + option));
    child<Dropdown>("UpOrder/Dropdown").setOptions(std::move(options));
}

Shop_LandScroll& Function_ShopUI::Shop_LandScroll() const {
    return child<tess::Shop_LandScroll>("Scrolls/Shop_LandScroll");
}

void Function_ShopUI::openScroll(int page) const {
    // Switching all tabs off first makes the wanted one go from off to on even if it was already
    // open. A page without a tab makes at() throw.
    child<ToggleGroup>("Up").setAllTogglesOff();
    toggle_ShopUpItemLst.at(page)->setIsOn(true);
}

// Runs for the tab that goes off as well as the one that comes on, so it both hides the old list
// and shows the new one. Only the latter is reported.
void Function_ShopUI::onPageToggle(std::size_t page, bool isOn) const {
    playClickSound();
    shopScrollOrderLst[page]->node().setActive(isOn);
    OrderItem2(oraderValueIndex);
    if (isOn)
        D_DataPointCtrl::getInst().sendMessage(kPageEvents.at(page));
}

// Value 0 is the caption and sorts nothing; value 2 picks kSorts[1], onProsperityUpgrade.
void Function_ShopUI::OrderItem2(int value) const {
    if (value >= 1 && value <= std::ssize(kSorts))
        sortAll(kSorts[value - 1]);
}

void Function_ShopUI::OrderItem(int value) const {
    if (value >= 0 && value < std::ssize(kSortsByMeasure))
        sortAll(kSortsByMeasure[value]);
}

void Function_ShopUI::sortAll(Sort sort) const {
    for (const Handle<Shop_Scroll>& list : shopScrollOrderLst)
        std::invoke(sort, *list);
}

void Function_ShopUI::RefreshDian() const {
    const auto showDian = [this](std::size_t page, bool isShown) {
        toggle_ShopUpItemLst[page]->node().child<DianCtrl>("dian").acitveGameObject(isShown);
    };
    showDian(kLandPage, D_LandDataCtrl::getInst().haveFunctionDianLand());
    const auto hasNewsOfType = D_OrnamentDataCtrl::getInst().haveFunctionRedPoint_Sort();
    // Pages follow the tabs' order, the flags follow the type's number from 1. If the first tab
    // has type 2, page 1 shows flag 1.
    for (std::size_t i = 0; i < kOrnamentTabs.size(); ++i)
        showDian(i + 1, hasNewsOfType[static_cast<std::size_t>(kOrnamentTabs[i]) - 1]);
}

void Function_ShopUI::closeDian() const {
    for (const Handle<Shop_Scroll>& list : shopScrollOrderLst)
        list->closeDian();
}

std::optional<int> Function_ShopUI::selectedOrnamentId() const {
    return curSelectItem ? std::optional(curSelectItem->CurInfo()->id) : std::nullopt;
}

// The old card loses its mark before the new one gets it, so choosing the same card again leaves
// it marked. A null sender clears the selection.
void Function_ShopUI::setSelectItem(const Node* sender) {
    if (curSelectItem)
        curSelectItem->hideSelect();
    curSelectItem = sender ? sender->get<Shop_OrnamentScroll_Item>() : nullptr;
    if (curSelectItem)
        curSelectItem->showSelect();
}

} // namespace tess
