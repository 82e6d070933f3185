/*
 * Runs the tab of ornament groups: it makes the rows, switches between their drop-downs and pays
 * out the coins and diamonds piled up over all groups. A drop-down event carries the node of the
 * one tapped, which is toggled after the one before it is hidden. curGroup_DropDownItem still
 * points to a drop-down that has been closed, so IsDrop must be asked as well. The two totals are
 * redrawn when the tab is shown, at each fixed-second event and after collecting.
 */
#include "screens/panels/function/groups/Function_GroupUI.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/GameMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/panels/function/FunctionTexts.h"
#include "screens/panels/function/groups/Group_DropDownItem.h"

namespace tess {
namespace {

/// From the top of one row to the top of the next, with the drop-down between them closed.
constexpr float kRowStep = 203;
constexpr float kScrollTime = 0.5F;
constexpr double kLeastTimeBetweenToggles = 0.5;

constexpr std::string_view kCoinsText = "Up/Earning/Txt_Num";
constexpr std::string_view kDiamondsText = "Up/Diamond/Txt_Num";

} // namespace

TESS_COMPONENT(Function_GroupUI);

void Function_GroupUI::Init() {
    itemLst.bind(child("Scroll/Viewport/Content/Go_GroupItem"));
    bindButton("Up/Btn_Buy", &Function_GroupUI::onRewardClick);
    CheckInit();
}

void Function_GroupUI::onRegisterEvent() {
    listen(EventConst::onFT_GroupUIDropDownEvent, &Function_GroupUI::onUnLockDorpDownEvent);
    listen(EventConst::onGameFixedSecondUpdateEvent, &Function_GroupUI::onSecondUpdageEvent);

    // This runs at each showing of the tab, while the rows are kept from the first one.
    if (itemLst.empty()) {
        int index = 0;
        for (const Shared<UserOrnamentGroupInfo>& group : AllDataMgr::getInst().curUserOrnamentGroupInfoLst)
            itemLst.add().Init({group, index++, this});
    }
    // A drop-down left open at the last showing is closed if its group now reports
    // IsBuyAllOrnament. The exchange also forgets it, so the next tap starts with no current
    // drop-down.
    if (curGroup_DropDownItem && curGroup_DropDownItem->IsDrop() &&
        curGroup_DropDownItem->UserOrnamentGroupInfo().IsBuyAllOrnament())
        std::exchange(curGroup_DropDownItem, nullptr)->hide();
    onSecondUpdageEvent();
}

void Function_GroupUI::ClearFx() const {
    for (const Handle<Group_GroupItem>& row : itemLst)
        row->ClearFxGo();
}

void Function_GroupUI::GuideCheckAnchorPos() const {
    auto& list = child<ScrollView>("Scroll");
    // Leftover momentum or a running tween would move the content away again, so both are ended
    // before the position is set.
    list.stopMovement();
    tweens::kill(list.content().node());
    list.content().setAnchoredPosition({0, 0});
}

void Function_GroupUI::CheckAnchorPos(const Group_DropDownItem& dropDown, float duration) const {
    auto& list = child<ScrollView>("Scroll");
    list.stopMovement();
    tweens::kill(list.content().node());
    // The row at index 3 has its top at 609. The sum counts closed rows, so it holds as long as no
    // drop-down above this row is open.
    const float top = kRowStep * static_cast<float>(dropDown.Group_GroupItem().index());
    tweens::anchoredMoveTo(list.content(), {0, top}, duration);
}

void Function_GroupUI::CloseCurDorpDownItem() {
    if (!curGroup_DropDownItem || !curGroup_DropDownItem->IsDrop())
        return;
    curGroup_DropDownItem->hide();
    CheckAnchorPos(*curGroup_DropDownItem, kScrollTime);
}

void Function_GroupUI::onUnLockDorpDownEvent(const Node* sender) {
    Group_DropDownItem* dropDown = sender ? sender->get<Group_DropDownItem>() : nullptr;
    // A tap that comes too early is dropped without touching clickTime, so the wait runs from the
    // last accepted toggle and fast tapping does not prolong it.
    if (!dropDown || Time::realSinceStart() - clickTime < kLeastTimeBetweenToggles)
        return;
    clickTime = Time::realSinceStart();

    if (curGroup_DropDownItem && curGroup_DropDownItem.get() != dropDown)
        curGroup_DropDownItem->hide();
    curGroup_DropDownItem = dropDown;
    // True means that it is open now. Closing neither scrolls the list nor ends the trails.
    if (dropDown->onDropDownClick()) {
        CheckAnchorPos(*dropDown, kScrollTime);
        ClearFx();
    }
}

void Function_GroupUI::onActiveItemLockDes(Group_GroupItem& row) {
    if (curGroup_GroupItem)
        curGroup_GroupItem->activeLockMaskDes(false);
    curGroup_GroupItem = row;
    row.activeLockMaskDes(true);
    // The callback keeps its own handle to this row, so it hides this row's text even if the
    // member has moved on to another. The handle is tested because the row may be gone by the time
    // of the tap.
    GameMgr::getInst().SetClickUpCallBack([shown = curGroup_GroupItem] {
        if (shown)
            shown->activeLockMaskDes(false);
    });
}

void Function_GroupUI::onRewardClick() const {
    D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    UIViewMgr& views = UIViewMgr::getInst();
    // Both totals are copied before anything is cleared, since the fly views and the data point
    // still need the amounts afterwards.
    const BigInt coins = groups.getCurTotalOrnamentEarning();
    const int diamonds = groups.getCurTotalOrnamentDiamond();
    if (coins <= 0 && diamonds <= 0) {
        views.openTipsView(localised(FunctionTexts::kNothingToCollect));
        return;
    }

    if (coins > 0) {
        views.openRewardFlyView({RewardPanelType::Function}).earningFly(coins, child(kCoinsText).position());
        groups.ClearCurTotalOrnamentEarning();
    }
    if (diamonds > 0) {
        AllDataMgr::getInst().AddDiamond(diamonds);
        groups.ClearCurTotalOrnamentDiamond();
        views.openRewardFlyView({RewardPanelType::Function}).dimaondFly(diamonds, child(kDiamondsText).position());
    }
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::CollectAll_Click_CoinNum_DiamondNum,
                                           BigUnit::getUnitMorePointString(coins), diamonds);
    onSecondUpdageEvent();
}

void Function_GroupUI::onSecondUpdageEvent() const {
    const D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    child<Text>(kCoinsText).setText(BigUnit::getUnitMorePointString(groups.getCurTotalOrnamentEarning()));
    child<Text>(kDiamondsText).setText(std::to_string(groups.getCurTotalOrnamentDiamond()));
}

} // namespace tess
