/*
 * Builds the cards of one ornament type and decides which of them may refresh. Making the cards,
 * sorting them and scrolling all end in updateValueChange, because each can change which card
 * stands in view.
 */
#include "screens/panels/function/catalogue/Shop_OrnamentScroll.h"

#include "economy/AllDataMgr.h"
#include "engine/ui/ScrollView.h"
#include "screens/panels/function/catalogue/Shop_OrnamentScroll_Item.h"

namespace tess {
namespace {

/// More than the tallest screen shows.
constexpr int kCardsKeptFresh = 9;

} // namespace

TESS_COMPONENT(Shop_OrnamentScroll);

void Shop_OrnamentScroll::Init(OrnamentType type) {
    curOrnamentType = type;
    scrollView().onValueChanged.connect(*this, [this](Vec2 /*position*/) { updateValueChange(); });
    CheckInit();
}

void Shop_OrnamentScroll::makeCards() {
    int index = 0;
    for (const Shared<OrnamentInfo>& ornament :
         GameUtils::getTypeOfOrnamentInfoLst(AllDataMgr::getInst().curSaleOrnamentInfoLst, curOrnamentType))
        addCard<Shop_OrnamentScroll_Item>().Init(ornament, index++);
    updateValueChange();
}

void Shop_OrnamentScroll::reOrder() {
    Shop_Scroll::reOrder();
    updateValueChange();
}

void Shop_OrnamentScroll::updateValueChange() const {
    // With the content scrolled by two and a half steps, firstInView is 2, so the cards at 2 to 10
    // get places 0 to 8 and may refresh. A pull beyond the top gives a negative y, which counts as
    // 0.
    const auto firstInView = static_cast<int>(std::max(scrollView().content().anchoredPosition().y, 0.0F) / kCardStep);
    int place = -firstInView;
    for (const Handle<FunctionItemBase>& card : itemLst) {
        card->node().require<Shop_OrnamentScroll_Item>().setCanRefresh(place >= 0 && place < kCardsKeptFresh);
        ++place;
    }
}

} // namespace tess
