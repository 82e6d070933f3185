/*
 * Makes its cards when it first registers for events and scrolls to one of them by id. Subclasses
 * supply makeCards and fill itemLst through addCard, whose order decides where a jump lands.
 */
#include "screens/panels/function/catalogue/FunctionList.h"

#include "engine/ui/ScrollView.h"
#include "framework/ui/RowList.h"

#include <algorithm>

namespace tess {
namespace {

/// About as many as are in view: a jump stops short of the last ones.
constexpr int kCardsInView = 5;
constexpr float kTopPadding = 10;

} // namespace

void FunctionList::onRegisterEvent() {
    // Being shown again must not add a second set of cards.
    if (itemLst.empty())
        makeCards();
}

ScrollView& FunctionList::scrollView() const {
    return *Handle<ScrollView>(node().getInChildren<ScrollView>());
}

Node& FunctionList::copyPattern() const {
    return shownCopyOf(scrollView().content().node().child("Go_Item"));
}

void FunctionList::jumpTo(int id) const {
    const auto card = std::ranges::find(itemLst, id, [](const auto& each) { return each->item().id; });
    int index = -1;
    if (card != itemLst.end()) {
        index = static_cast<int>(card - itemLst.begin());
        (*card)->activeShowBg(true);
    }
    // With 12 cards, a jump to index 10 is held at 7, which puts the content at 7 * 171.5 + 10 =
    // 1210.5.
    index = std::min(index, static_cast<int>(itemLst.size()) - kCardsInView);

    RectTransform& content = scrollView().content();
    // Ends any scrolling still under way, which could carry the content off its new position.
    scrollView().stopMovement();
    content.setAnchoredPosition({content.anchoredPosition().x, static_cast<float>(index) * kCardStep + kTopPadding});
}

void FunctionList::closeDian() const {
    for (const Handle<FunctionItemBase>& card : itemLst)
        card->closeDian();
}

} // namespace tess
