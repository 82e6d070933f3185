#pragma once

#include "screens/panels/function/catalogue/FunctionItemBase.h"

#include <vector>

namespace tess {

class ScrollView;

/// A scrolling list of cards, which are made from its hidden "Go_Item" when it is first shown.
class FunctionList : public UIBase {
public:
    using Cards = std::vector<Handle<FunctionItemBase>>;

    /// In the order shown.
    const Cards& ItemLst() const { return itemLst; }
    void closeDian() const;

protected:
    /// From the top of one card to the top of the next.
    static constexpr float kCardStep = 171.5F;

    virtual void makeCards() = 0;
    void onRegisterEvent() override;

    template <class Card>
    Card& addCard() {
        Card& card = copyPattern().add<Card>();
        itemLst.emplace_back(card);
        return card;
    }

    ScrollView& scrollView() const;
    /// Scrolls to the card of an id and flashes it. Without such a card it goes to the top.
    void jumpTo(int id) const;

    Cards itemLst;

private:
    Node& copyPattern() const;
};

} // namespace tess
