#pragma once

#include "framework/ui/RowList.h"
#include "framework/ui/UIBase.h"
#include "screens/panels/function/groups/Group_GroupItem.h"

namespace tess {

/// The islands' tab: a row for each ornament group, of which one at a time has its slots dropped down, under a strip
/// that collects what all of them have piled up. The rows are made when the tab is first shown.
class Function_GroupUI : public UIBase {
public:
    void Init();

    const RowList<Group_GroupItem>& ItemLst() const { return itemLst; }

    /// Ends every level-up trail.
    void ClearFx() const;
    /// Scrolls to the top at once.
    void GuideCheckAnchorPos() const;
    /// Scrolls a drop-down's row to the top.
    void CheckAnchorPos(const Group_DropDownItem& dropDown, float duration) const;
    void CloseCurDorpDownItem();
    /// Tells, until the next tap, which island a locked row waits for.
    void onActiveItemLockDes(Group_GroupItem& row);

private:
    void onRegisterEvent() override;

    void onUnLockDorpDownEvent(const Node* sender);
    void onRewardClick() const;
    void onSecondUpdageEvent() const;

    RowList<Group_GroupItem> itemLst;
    Handle<Group_DropDownItem> curGroup_DropDownItem;
    /// When a drop-down was last opened or closed, in real time.
    double clickTime = 0;
    Handle<Group_GroupItem> curGroup_GroupItem;
};

} // namespace tess
