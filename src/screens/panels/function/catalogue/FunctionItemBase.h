#pragma once

#include "config/BigInt.h"
#include "framework/ui/UIBase.h"

#include <string>
#include <vector>

namespace tess {

class ConditionItem;
class DianCtrl;
class Image;
class Text;

/// A card of the fish list or the decoration catalogue: an item's picture, name, count, worth and price, and what must
/// be owned first. It follows the coins while it is shown, and changes its look only when its state does.
class FunctionItemBase : public UIBase {
public:
    /// What the table says of the item.
    struct Item {
        int id = 0;
        int languageNameId = 0;
        int prosperity = 0;
        /// 0 for an item that shows none.
        int size = 0;
        /// Its place in the catalogue's own order.
        int order = 0;
        std::string icon;
    };

    const Item& item() const { return tableItem; }
    virtual int ownedCount() const = 0;
    bool IsCanBuy() const { return curState == State::Buyable; }

    virtual void Refresh() = 0;
    /// Brings the lines of the conditions up to date, and says whether all are met.
    bool CheckCondition() const;
    /// Takes the mark of being newly buyable off the card and its item.
    void closeDian();
    /// Flashes the card.
    void activeShowBg(bool isActive) const;

    Image& Img_Icon() const;
    Button& Btn_Buy() const;
    Image& Img_Des() const;
    Text& Txt_Des() const;

protected:
    enum class State { None, Buyable, TooDear, Locked, FreeByAd };
    /// What a condition counts. The values are those of the ornament table's `conditionTypes`.
    enum class Needs { Ornament = 1, Fish = 2, Land = 3 };

    /// `index` is the place that analytics report.
    void InitTransforn(Item item, int index);
    /// From a table cell [id, count]. An empty cell, or the id 0, is no condition.
    void addCondition(Needs kind, const std::vector<int>& cell);

    /// Gives the conditions of one kind another name than that of the item they count.
    void renameCondition(Needs kind, int languageNameId);

    /// The item's own flag that it has become buyable.
    virtual bool& showDianFlag() const = 0;
    virtual void normalCreate() = 0;
    virtual std::string conditionText(const std::string& name, int owned, int required) const;
    virtual void showState(State state) const;

    void onRegisterEvent() override;
    void updateLanguage() override;

    /// Shows the count, the price and the dot, and gives the state that they and the conditions make.
    State refreshPrice(const BigInt& price);
    void setState(State state);
    void setGray(bool isColoured) const;
    /// Reports a press of the buy button under an analytics name.
    void reportClick(std::string_view name) const;

    /// The coins sufficed at the last refresh.
    bool isInteractable = false;

private:
    struct Condition {
        Needs kind;
        int id;
        int required;
        int languageNameId;
        Handle<ConditionItem> line;
    };

    static int countOwned(Needs kind, int id);
    static int nameIdOf(Needs kind, int id);

    Item tableItem;
    int curIndex = 0;
    State curState = State::None;
    std::vector<Condition> conditions;
    Handle<Text> txt_Count;
    Handle<Text> txt_Price;
    Handle<DianCtrl> dianCtrl;
};

} // namespace tess
