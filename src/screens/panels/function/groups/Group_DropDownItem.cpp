/*
 * Holds the slots of one island and animates them as a unit. Init makes them once, the land first
 * and then the ornaments, and each showing of the tab sorts them again and may mark one for an ad.
 * Opening and closing slide the slots one after another while the drop-down's own height follows,
 * and the frame is shown or hidden with it. A slot's place in the list changes with sorting, so
 * its lasting number is the orderIndex in its info.
 */
#include "screens/panels/function/groups/Group_DropDownItem.h"

#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "screens/panels/function/groups/Group_DropDownItemItem_Land.h"
#include "screens/panels/function/groups/Group_DropDownItemItem_Ornament.h"
#include "screens/panels/function/groups/Group_GroupItem.h"

#include <algorithm>

namespace tess {
namespace {

constexpr float kSpace = 10;
constexpr float kSlotStep = Group_DropDownItemItem::kHeight + kSpace;
constexpr float kOpeningTimePerSlot = 0.08F;
constexpr float kClosingTime = 0.5F;
/// Among the slots still to buy: the third, which is usually out of the player's reach.
constexpr int kOfferedPlace = 2;

} // namespace

TESS_COMPONENT(Group_DropDownItem);

template <class Slot>
void Group_DropDownItem::addSlot(int itemId) {
    const int groupId = userOrnamentGroupInfo->id();
    // Numbers follow the order of adding: the land is slot 1 and the first ornament slot 2. The
    // price is looked up by this number, so the order of the calls in Init matters.
    const int slot = itemCount() + 1;
    Slot& row = instantiate(child("Go_DropItem"), &node()).add<Slot>();
    row.Init(
        {groupId, slot, itemId, D_OrnamentGroupCtrl::getInst().getCurOrnamentGroupOrnamentBuyPrice(groupId, slot)});
    dropDownItemItemLst.emplace_back(row);
}

void Group_DropDownItem::Init(const Shared<tess::UserOrnamentGroupInfo>& group, tess::Group_GroupItem& row) {
    userOrnamentGroupInfo = group;
    group_GroupItem = row;
    addSlot<Group_DropDownItemItem_Land>(group->curOrnamentGroupInfo->LandId);
    for (const int ornamentId : group->curOrnamentGroupInfo->OrnamentIdLst)
        addSlot<Group_DropDownItemItem_Ornament>(ornamentId);
    CheckInit();
}

void Group_DropDownItem::onRegisterEvent() {
    // Sorting comes first, because the ad offer goes by place in the sorted list. No offer is made
    // while another is current.
    OrderLst();
    const D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    if (groups.AdsCreateFlag() && !groups.CurAdsCreateInfo())
        setAdsCreateItem();
}

void Group_DropDownItem::OrderLst() {
    std::ranges::sort(dropDownItemItemLst, {}, [](const Handle<Group_DropDownItemItem>& slot) {
        // False sorts before true, so slots still to buy lead. With slots 1 and 2 of five bought,
        // the order is 3, 4, 5, 1, 2, and slot 5 stands in the offered place.
        return std::pair(slot->IsBuyItem(), slot->info().orderIndex);
    });
    Vec2 position = Group_DropDownItemItem::kStartAnchoredPos;
    for (const Handle<Group_DropDownItemItem>& slot : dropDownItemItemLst) {
        slot->setEndPos(position);
        position.y -= kSlotStep;
    }
}

void Group_DropDownItem::setAdsCreateItem() const {
    if (!userOrnamentGroupInfo->IsUnLockLand() || itemCount() <= kOfferedPlace)
        return;
    const Handle<Group_DropDownItemItem> slot = dropDownItemItemLst[kOfferedPlace];
    // The bought slots come last, so a bought one here means that fewer than three are left to
    // buy.
    if (slot->IsBuyItem())
        return;

    const int ornamentId = slot->info().dropItemId;
    slot->setIsAdsCreate(true);
    // The offer can outlive the slot, so the callback holds a handle and tests it.
    const auto unmark = [slot] {
        if (slot)
            slot->setIsAdsCreate(false);
    };
    D_OrnamentGroupCtrl::getInst().AddAdsCreateInfo({AdsCreateInfo::kGroupOrnament, ornamentId, unmark});
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::FreeDecoration_groupId_ornamentId_Ads_popup,
                                           userOrnamentGroupInfo->id(), ornamentId);
}

bool Group_DropDownItem::onDropDownClick() {
    if (isDrop)
        hide();
    else
        show();
    return isDrop;
}

void Group_DropDownItem::show() {
    isDrop = true;
    float seconds = 0;
    // Each slot takes longer than the one before: 0.08, 0.16, 0.24 seconds. The height takes as
    // long as the last slot.
    for (const Handle<Group_DropDownItemItem>& slot : dropDownItemItemLst)
        slot->show(seconds += kOpeningTimePerSlot);
    // The last slot has no gap below it, so one space comes off: three slots take three heights
    // and two gaps.
    resize(kSlotStep * static_cast<float>(itemCount()) - kSpace, seconds);
    showFrame(true);
}

void Group_DropDownItem::hide() {
    isDrop = false;
    float seconds = 0;
    // The closing time is shared out: five slots end at 0.1, 0.2 and so on up to 0.5, together
    // with the height. An empty list skips the loop and so never divides by zero.
    for (const Handle<Group_DropDownItemItem>& slot : dropDownItemItemLst)
        slot->hide(seconds += kClosingTime / static_cast<float>(itemCount()));
    resize(0, kClosingTime).onComplete([this] { showFrame(false); });
}

Tween& Group_DropDownItem::resize(float height, float seconds) const {
    auto& rect = node().require<RectTransform>();
    // A tween still running from the opposite move would fight over the height.
    tweens::kill(node());
    return tweens::sizeTo(rect, {rect.sizeDelta().x, height}, seconds);
}

void Group_DropDownItem::showFrame(bool isShown) const {
    child("Line").setActive(isShown);
    group_GroupItem->activeSelectBg(isShown);
}

void Group_DropDownItem::CloseDian() const {
    for (const Handle<Group_DropDownItemItem>& slot : dropDownItemItemLst)
        slot->CloseDian();
}

Group_GroupItem& Group_DropDownItem::Group_GroupItem() const {
    return *group_GroupItem;
}

} // namespace tess
