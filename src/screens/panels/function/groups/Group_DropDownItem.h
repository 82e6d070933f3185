#pragma once

#include "config/Record.h"
#include "framework/ui/UIBase.h"
#include "screens/panels/function/groups/Group_DropDownItemItem.h"

#include <vector>

namespace tess {

class Group_GroupItem;

/// The slots of an island, which drop down under its row: its land and its ornaments. Each time the tab is shown, those
/// still to buy come first, and one of them may be offered for an ad.
class Group_DropDownItem : public UIBase {
public:
    using Slots = std::vector<Handle<Group_DropDownItemItem>>;

    void Init(const Shared<tess::UserOrnamentGroupInfo>& group, tess::Group_GroupItem& row);

    void show();
    void hide();
    /// Opens or closes it, and says whether it is open now.
    bool onDropDownClick();
    void CloseDian() const;

    bool IsDrop() const { return isDrop; }
    tess::UserOrnamentGroupInfo& UserOrnamentGroupInfo() const { return *userOrnamentGroupInfo; }
    tess::Group_GroupItem& Group_GroupItem() const;
    /// In the order shown.
    const Slots& DropDownItemItemLst() const { return dropDownItemItemLst; }
    int itemCount() const { return static_cast<int>(dropDownItemItemLst.size()); }

private:
    void onRegisterEvent() override;

    template <class Slot>
    void addSlot(int itemId);
    void OrderLst();
    void setAdsCreateItem() const;
    Tween& resize(float height, float seconds) const;
    void showFrame(bool isShown) const;

    Shared<tess::UserOrnamentGroupInfo> userOrnamentGroupInfo;
    Handle<tess::Group_GroupItem> group_GroupItem;
    Slots dropDownItemItemLst;
    bool isDrop = false;
};

} // namespace tess
