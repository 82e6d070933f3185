/*
 * Switches the function panel between its group, fish and shop contents. A change of toggle,
 * whether by the player or by openScroll, ends in onToggleClick, which shows or hides the matching
 * content. kTabs ties a tab's type to its toggle and content paths. Which tabs can be seen depends
 * on the tutorial, and the dots on what the data controllers report when RefreshLeftItemDian is
 * called.
 */
#include "screens/panels/function/FT_ScrollViewsUI.h"

#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "engine/ui/Toggle.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/Tutorial.h"
#include "framework/ui/DianCtrl.h"
#include "platform/Log.h"

#include <array>

namespace tess {
namespace {

using Type = FunctionPanelOpenScrollType;

struct Tab {
    Type type;
    std::string_view toggle;
    std::string_view content;
};

constexpr std::array kTabs{
    Tab{Type::Group, "Left/Go_LeftItemGroup", "Scrolls/Group"},
    Tab{Type::Fish, "Left/Go_LeftItemFish", "Scrolls/Fish"},
    Tab{Type::Ornament, "Left/Go_LeftItemShop", "Scrolls/Shop"},
};

constexpr int kShopTabGuideStep = 11400;

// The type's value is the row in kTabs, so the rows must keep the enum's order. None has no row,
// which is why openScroll deals with it before looking up a toggle.
const Tab& tabOf(Type type) {
    return kTabs.at(static_cast<std::size_t>(type));
}

void showDian(const Toggle& tab, bool isShown) {
    tab.node().child<DianCtrl>("dian").acitveGameObject(isShown);
}

} // namespace

TESS_COMPONENT(FT_ScrollViewsUI);

void FT_ScrollViewsUI::Init() {
    for (const Tab& tab : kTabs)
        bindToggle(tab.toggle, [this, type = tab.type](bool isOn) { onToggleClick(type, isOn); });
    CheckInit();
}

void FT_ScrollViewsUI::onRegisterEvent() {
    listen(EventConst::onFT_ScrollViewGuideShowUIEvent, [this](int tab) {
        // Reveals the tab without asking the tutorial; Group and other numbers are ignored.
        if (const auto type = static_cast<Type>(tab); type == Type::Fish || type == Type::Ornament)
            toggle(type).node().setActive(true);
    });
}

Toggle& FT_ScrollViewsUI::toggle(Type type) const {
    return child<Toggle>(tabOf(type).toggle);
}

void FT_ScrollViewsUI::onToggleClick(Type type, bool isOn) const {
    // Runs for the toggle going off too, so a switch hides one content and shows the other.
    child(tabOf(type).content).setActive(isOn);
    if (type == Type::Fish && isOn)
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Fish_Cilck);
    if (type != Type::Group)
        playClickSound();
}

void FT_ScrollViewsUI::CheckGuideShowUI() const {
    Toggle_Fish().node().setActive(tutorial().IsCompleteGuide(kFishTabGuideStep));
    Toggle_Shop().node().setActive(tutorial().IsCompleteGuide(kShopTabGuideStep));
}

void FT_ScrollViewsUI::openScroll(Type type) const {
    auto& tabs = child<ToggleGroup>("Left");
    if (type == Type::None) {
        if (!tabs.activeToggle())
            Toggle_Group().setIsOn(true);
        return;
    }
    // Setting a toggle that is already on would change nothing, so all go off first and the chosen
    // one reports afresh.
    tabs.setAllTogglesOff();
    log::info("FT 打开界面》》》》》{}", static_cast<int>(type));
    toggle(type).setIsOn(true);
}

void FT_ScrollViewsUI::RefreshLeftItemDian() const {
    showDian(Toggle_Group(), D_RedPointDataCtrl::getInst().haveOrnamentGroupRed());
    showDian(Toggle_Fish(), D_FishDataCtrl::getInst().haveFunctionDianFish());
    showDian(Toggle_Shop(), D_OrnamentDataCtrl::getInst().haveFunctionDianOrnament() ||
                                D_LandDataCtrl::getInst().haveFunctionDianLand());
}

} // namespace tess
