/*
 * Drives one island row from locked, through for sale and waiting for land, to levelling up. Init
 * wires the buttons, the upgrade part and the drop-down; after that Refresh compares a state
 * computed from the group and the coins with the last one, and redraws on a difference. It runs on
 * coin changes, after an upgrade and after an unlock. Opening the drop-down goes out as an event
 * carrying its node, while the arrow and highlight are set by a separate call to activeSelectBg.
 */
#include "screens/panels/function/groups/Group_GroupItem.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/SpriteMgr.h"
#include "screens/panels/function/FunctionTexts.h"
#include "screens/panels/function/groups/Function_GroupUI.h"
#include "screens/panels/function/groups/Group_DropDownItem.h"
#include "screens/panels/function/groups/Group_UpgradeUI.h"

namespace tess {
namespace {

constexpr std::string_view kIcon = "IconBg/Img_IconBg/Img_Icon";
constexpr std::string_view kUpgrades = "IconBg/UnLock/bg";
constexpr std::string_view kDropDownButton = "IconBg/UnLock/btn_DropDown";
constexpr std::string_view kUnlockButton = "IconBg/Lock/btn_Lock";

const std::string& nameOf(const UserOrnamentGroupInfo& group) {
    return localised(group.curOrnamentGroupInfo->languageNameId);
}

} // namespace

TESS_COMPONENT(Group_GroupItem);

void Group_GroupItem::Init(const Group_GroupItemInfo& info) {
    itemInfo = info;
    child<Image>(kIcon).setSprite("Icon/OrnamentGroup/" + group().curOrnamentGroupInfo->iconPath);
    bindSilentButton("IconBg/Img_Lock", [this] { itemInfo.function_GroupUI->onActiveItemLockDes(*this); });
    bindButton(kUnlockButton, &Group_GroupItem::onLockUnLockClick);
    bindButton(kDropDownButton, &Group_GroupItem::toggleDropDown);

    upgradeUI = child<Group_UpgradeUI>(kUpgrades);
    upgradeUI->Init(info.userOrnamentGroupInfo, child<Text>("IconBg/Txt_Lv"), [this] { Refresh(); });

    Node& dropDown = child("GroupItemDropDown");
    // Once reparented, the drop-down is no longer a child of this row, so a handle is kept for
    // later use. The index plus one puts it right behind: a row at 4 gets its drop-down at 5.
    dropDown.setParent(node().parent(), false);
    dropDown.setSiblingIndex(node().siblingIndex() + 1);
    // The namespace is needed because the method of the same name hides the class in here.
    group_DropDownItem = dropDown.require<tess::Group_DropDownItem>();
    group_DropDownItem->Init(info.userOrnamentGroupInfo, *this);
    // Comes after both handles are set: a Refresh reaches through upgradeUI, and a toggle through
    // group_DropDownItem.
    CheckInit();
}

void Group_GroupItem::onRegisterEvent() {
    listen(EventConst::onUserEarningChangeEvent, &Group_GroupItem::Refresh);
    child<Text>("IconBg/UnLock/btn_DropDown/Txt_Count")
        .setText(fmt::format("{}/{}", group().curOrnamentLandCount(), group().maxOrnamentLandCount));
    Refresh();
}

void Group_GroupItem::updateLanguage() {
    child<Text>("IconBg/Txt_Name").setText(nameOf(group()));
    // A preId of 0 means no island comes before this one. Then, or if the lookup finds none, the
    // hint text is left alone.
    const int preId = group().curOrnamentGroupInfo->preId;
    if (const auto before = preId != 0 ? D_OrnamentGroupCtrl::getInst().getUserOrnamentGroupInfo(preId) : nullptr)
        child<Text>("IconBg/Img_Lock/Lock_Des/Text").setText(localised(FunctionTexts::kCompleteFirst, nameOf(*before)));
}

void Group_GroupItem::Refresh() {
    if (!itemInfo.userOrnamentGroupInfo)
        return;
    const State state = currentState();
    // curState starts as None, which currentState does not return, so the first Refresh draws.
    // Later coin changes within one state, say from 600 to 700 against a price of 1000, cost no
    // redraw.
    if (std::exchange(curState, state) != state)
        showState();
}

// The order of the tests decides: ownership, then land, then the top level, then coins. At lv 50
// of 50 the result is TopLevel however many coins there are, and coins equal to a price are
// enough.
Group_GroupItem::State Group_GroupItem::currentState() const {
    const BigInt& coins = AllDataMgr::getInst().curUserEarning;
    if (!group().isUnLock) {
        if (!group().IsUnLockPreGroup())
            return State::Locked;
        return coins >= group().UnLock_Price() ? State::CanUnlock : State::CannotUnlock;
    }
    if (!group().IsUnLockLand())
        return State::NeedsLand;
    if (group().lv >= group().maxLv)
        return State::TopLevel;
    return coins >= group().curUpgradeVauleX1 ? State::CanUpgrade : State::CannotUpgrade;
}

void Group_GroupItem::showState() const {
    const bool isLocked = curState == State::Locked;
    const bool isForSale = curState == State::CanUnlock || curState == State::CannotUnlock;
    const bool needsLand = curState == State::NeedsLand;

    const SpriteMgr& sprites = SpriteMgr::getInst();
    child<Image>("IconBg").setSprite(isLocked ? sprites.sp_BgClose : sprites.sp_BgOpen);
    child<Image>("IconBg/Img_IconBg").setGrey(isLocked);
    child<Image>(kIcon).setGrey(isLocked);
    child("IconBg/Img_Lock").setActive(isLocked);
    child("IconBg/Lock").setActive(isForSale);
    child("IconBg/UnLock").setActive(!isLocked && !isForSale);
    child("IconBg/UnLock/Txt_Hint").setActive(needsLand);
    child(kUpgrades).setActive(!needsLand);
    child("IconBg/Txt_Lv").setActive(!isLocked && !needsLand);
    Btn_UnLock_UpgradeX1().setInteractable(curState == State::CanUpgrade);

    if (isForSale) {
        auto& unlock = child<Button>(kUnlockButton);
        unlock.setInteractable(curState == State::CanUnlock);
        unlock.node().child<Text>("Group/Price/Text").setText(BigUnit::getUnitMorePointString(group().UnLock_Price()));
    }
}

void Group_GroupItem::onLockUnLockClick() {
    if (!AllDataMgr::getInst().ConsumeEarning(group().UnLock_Price()))
        return;
    // Set before Refresh, which would otherwise still find the island for sale. If the coins could
    // not be taken, the row stays as it was.
    group().isUnLock = true;
    Refresh();
    toggleDropDown();
}

void Group_GroupItem::toggleDropDown() const {
    EventManager::getInst().TriggerEvent(EventConst::onFT_GroupUIDropDownEvent, &group_DropDownItem->node());
}

void Group_GroupItem::onGuideUnLockDorpDonw() const {
    // The sound is played by hand, since no button was pressed.
    playClickSound();
    toggleDropDown();
}

void Group_GroupItem::ClearFxGo() const {
    upgradeUI->ClearFxGo();
}

void Group_GroupItem::activeSelectBg(bool isActive) const {
    child("selectBg").setActive(isActive);
    Btn_UnLockDropDown().node().child<Image>("Arrow").setSprite(isActive ? "UI/Icon/chevron_up"
                                                                         : "UI/Icon/chevron_down");
}

void Group_GroupItem::activeLockMaskDes(bool isActive) const {
    child("IconBg/Img_Lock/Lock_Des").setActive(isActive);
}

Image& Group_GroupItem::Img_UnLockBg() const {
    return child<Image>(kUpgrades);
}

Button& Group_GroupItem::Btn_UnLockDropDown() const {
    return child<Button>(kDropDownButton);
}

Button& Group_GroupItem::Btn_UnLock_UpgradeX1() const {
    return upgradeUI->button(1);
}

Button& Group_GroupItem::Btn_UnLock_UpgradeX10() const {
    return upgradeUI->button(Group_UpgradeUI::kTen);
}

Button& Group_GroupItem::Btn_UnLock_UpgradeX100() const {
    return upgradeUI->button(Group_UpgradeUI::kHundred);
}

Group_DropDownItem& Group_GroupItem::Group_DropDownItem() const {
    return *group_DropDownItem;
}

} // namespace tess
