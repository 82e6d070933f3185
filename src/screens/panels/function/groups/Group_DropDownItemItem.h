#pragma once

#include "config/BigInt.h"
#include "config/Record.h"
#include "framework/ui/UIBase.h"

#include <string>

namespace tess {

class DianCtrl;
class Tween;
struct UserOrnamentGroupInfo;

struct Group_DropDownItemItemInfo {
    int ornamentGroupId = 0;
    /// The slot: 1 is the land, and the ornaments follow.
    int orderIndex = 0;
    /// Of the land or the ornament.
    int dropItemId = 0;
    BigInt price;
};

/// The row of one slot of an island. Buying pays nothing: it names the slot to the game manager and starts a preview in
/// the tank, which takes the price when the player confirms.
class Group_DropDownItemItem : public UIBase {
public:
    static constexpr float kHeight = 150;
    /// Where the rows lie while the list is closed.
    static constexpr Vec2 kStartAnchoredPos{0, -kHeight / 2};

    void Init(const Group_DropDownItemItemInfo& info);
    virtual void Refresh() = 0;

    const Group_DropDownItemItemInfo& info() const { return itemInfo; }
    bool IsBuyItem() const;
    void CloseDian() const;
    Button& Btn_Buy() const;

    /// Whether this slot is offered for an ad.
    bool IsAdsCreate() const { return isAdsCreate; }
    void setIsAdsCreate(bool value);

    /// Slides out from under the island's row, and back.
    void show(float seconds);
    void hide(float seconds);
    /// Its place in the open list, to which it goes at once.
    void setEndPos(Vec2 position);

protected:
    enum class State { None, Buyable, TooDear, NeedsLand, Bought, AdOffered, AdWatched };

    /// What the table says of the land or the ornament.
    struct Item {
        int languageNameId = 0;
        int prosperity = 0;
        int size = 0;
        std::string icon;
    };

    /// Prepares what is special to the kind of slot, and describes its item.
    virtual Item InitItem() = 0;
    /// Hands over to the editor.
    virtual void createPreview(bool isFree) = 0;
    virtual void adsClick() = 0;

    void onRegisterEvent() override;
    void updateLanguage() override;

    /// Bought, Buyable or TooDear.
    State stateByCoins() const;
    State adState() const { return isPlayAds ? State::AdWatched : State::AdOffered; }
    static bool isOffered(State state) { return state == State::AdOffered || state == State::AdWatched; }
    void setState(State state);
    virtual void showState() const;
    void showInPlaceOfPrice(std::string_view text) const;
    void showDian(bool isShown) const;

    void onBuyBtnClick(float maskTime);
    void normalCreate() { create(false); }
    void adsCreate() { create(true); }
    void onAdWatched();
    /// Ends this row's offer, unless the row is gone by then.
    Action adsBuyOverAction();

    Group_DropDownItemItemInfo itemInfo;
    Shared<UserOrnamentGroupInfo> userOrnamentGroupInfo;
    State curState = State::None;
    bool isAdsCreate = false;
    /// The ad was watched, and its item is not placed yet.
    bool isPlayAds = false;

private:
    void create(bool isFree);
    Tween& slide(Vec2 position, float alpha, float seconds) const;

    Item item;
    Vec2 endAnchoredPos;
    Handle<DianCtrl> dianCtrl;
};

} // namespace tess
