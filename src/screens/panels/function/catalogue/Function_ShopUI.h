#pragma once

#include "screens/panels/function/catalogue/Shop_LandScroll.h"
#include "screens/panels/function/catalogue/Shop_OrnamentScroll.h"

#include <vector>

namespace tess {

class Shop_OrnamentScroll_Item;

/// The decoration tab: a page of lands and one for each type of ornament, all sorted as the drop-down says.
class Function_ShopUI : public UIBase {
public:
    static constexpr int kLandPage = 0;
    /// The page that sells an ornament, by the first digit of its id.
    static int pageOfOrnament(int ornamentId);

    void Init();

    void openScroll(int page) const;
    void RefreshDian() const;
    /// Forgets what was newly buyable, on every page that the player has seen.
    void closeDian() const;

    /// Sorts every page by an option of the drop-down. 0 leaves the order as it is.
    void OrderItem2(int value) const;
    /// The same by prosperity, count and size, each ascending and then descending.
    void OrderItem(int value) const;

    const std::vector<Handle<Toggle>>& Toggle_ShopUpItemLst() const { return toggle_ShopUpItemLst; }
    /// In the order of their pages, from page 1.
    const std::vector<Handle<Shop_OrnamentScroll>>& Shop_OrnamentScrollLst() const { return shop_OrnamentScrollLst; }
    tess::Shop_LandScroll& Shop_LandScroll() const;
    int OraderValueIndex() const { return oraderValueIndex; }

    /// The ornament of the row that bears the selection marker, for the developer's placement.
    std::optional<int> selectedOrnamentId() const;
    void clearSelection() { setSelectItem(nullptr); }

private:
    using Sort = void (Shop_Scroll::*)();

    void onRegisterEvent() override;
    void updateLanguage() override;

    void makeLists();
    void onPageToggle(std::size_t page, bool isOn) const;
    void sortAll(Sort sort) const;
    void setSelectItem(const Node* sender);

    std::vector<Handle<Toggle>> toggle_ShopUpItemLst;
    /// The list of each page.
    std::vector<Handle<Shop_Scroll>> shopScrollOrderLst;
    std::vector<Handle<Shop_OrnamentScroll>> shop_OrnamentScrollLst;
    int oraderValueIndex = 0;
    Handle<Shop_OrnamentScroll_Item> curSelectItem;
};

} // namespace tess
