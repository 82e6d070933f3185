/*
 * Sorts the cards of a page and copies their order to the scene. The public methods differ just in
 * the key they pass to sortBy, which sorts itemLst before it calls the virtual reOrder, so an
 * override already sees the new order.
 */
#include "screens/panels/function/catalogue/Shop_Scroll.h"

#include <algorithm>

namespace tess {

void Shop_Scroll::onDefault() {
    sortBy([](const FunctionItemBase& /*card*/) { return 0; });
}

void Shop_Scroll::onProsperityUpgrade() {
    sortBy([](const FunctionItemBase& card) { return card.item().prosperity; });
}

void Shop_Scroll::onProsperityDown() {
    sortBy([](const FunctionItemBase& card) { return -card.item().prosperity; });
}

void Shop_Scroll::onNumberUpgrade() {
    sortBy([](const FunctionItemBase& card) { return card.ownedCount(); });
}

void Shop_Scroll::onNumberDown() {
    sortBy([](const FunctionItemBase& card) { return -card.ownedCount(); });
}

void Shop_Scroll::onSizeUpgrade() {
    sortBy([](const FunctionItemBase& card) { return card.item().size; });
}

void Shop_Scroll::onSizeDown() {
    sortBy([](const FunctionItemBase& card) { return -card.item().size; });
}

void Shop_Scroll::onAvailable() {
    sortBy([](const FunctionItemBase& card) { return card.IsCanBuy() ? 0 : 1; });
}

void Shop_Scroll::sortBy(int (*keyOf)(const FunctionItemBase&)) {
    std::ranges::stable_sort(itemLst, {}, [keyOf](const Handle<FunctionItemBase>& card) {
        // The key is compared first, then the order: cards of prosperity 5 with orders 3 and 1
        // come out as 1, 3. The descending sorts negate the key alone, so their ties still ascend.
        return std::pair(keyOf(*card), card->item().order);
    });
    reOrder();
}

void Shop_Scroll::reOrder() {
    // Moving each card to the end in turn leaves them in list order.
    for (const Handle<FunctionItemBase>& card : itemLst)
        card->node().setAsLastSibling();
}

} // namespace tess
