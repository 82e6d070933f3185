#pragma once

#include "config/Record.h"
#include "framework/ui/UIBase.h"

namespace tess {

class Function_GroupUI;
class Group_DropDownItem;
class Group_UpgradeUI;
class Image;
struct UserOrnamentGroupInfo;

struct Group_GroupItemInfo {
    Shared<UserOrnamentGroupInfo> userOrnamentGroupInfo;
    /// The row's place in the list, from 0.
    int index = 0;
    Handle<Function_GroupUI> function_GroupUI;
};

/// The row of one island. As the island comes along it shows a lock, the price of unlocking, the way to its slots, and
/// at last its yield and levels. Its drop-down is moved out to stand after it, where it pushes the later rows down.
class Group_GroupItem : public UIBase {
public:
    void Init(const Group_GroupItemInfo& info);
    void Refresh();

    int index() const { return itemInfo.index; }
    void ClearFxGo() const;
    /// Marks the row as the one that is dropped down.
    void activeSelectBg(bool isActive) const;
    void activeLockMaskDes(bool isActive) const;

    /// Does what the drop-down button does.
    void onGuideUnLockDorpDonw() const;

    Image& Img_UnLockBg() const;
    Button& Btn_UnLockDropDown() const;
    Button& Btn_UnLock_UpgradeX1() const;
    Button& Btn_UnLock_UpgradeX10() const;
    Button& Btn_UnLock_UpgradeX100() const;
    tess::Group_DropDownItem& Group_DropDownItem() const;

private:
    enum class State { None, CanUpgrade, CannotUpgrade, Locked, CannotUnlock, CanUnlock, NeedsLand, TopLevel };

    void onRegisterEvent() override;
    void updateLanguage() override;

    UserOrnamentGroupInfo& group() const { return *itemInfo.userOrnamentGroupInfo; }
    State currentState() const;
    void showState() const;
    void onLockUnLockClick();
    void toggleDropDown() const;

    Group_GroupItemInfo itemInfo;
    State curState = State::None;
    Handle<Group_UpgradeUI> upgradeUI;
    Handle<tess::Group_DropDownItem> group_DropDownItem;
};

} // namespace tess
