/*
 * Finds the widgets that tutorial steps point at, and prepares the function panel for some of
 * them. A lookup starts from an open view, follows getters or a node path to the widget, and gives
 * null or an empty list where the view or a first row is not there. No result is kept, so a step
 * can call again until the widget turns up. Lookups of a single node do not test whether it is
 * shown; allOrNone() does so for the lists that go through it.
 */
#include "guide/steps/GuideTargets.h"

#include "economy/Announce.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/MainScenePanel.h"
#include "screens/main/skills/FT_SkillUpgradePopout.h"
#include "screens/main/skills/MS_SkillPopout.h"
#include "screens/panels/editor/EditorPanel.h"
#include "screens/panels/function/FT_ProsperityUI.h"
#include "screens/panels/function/FT_ScrollViewsUI.h"
#include "screens/panels/function/FunctionPanel.h"
#include "screens/panels/function/catalogue/Function_FishUI.h"
#include "screens/panels/function/catalogue/Function_ShopUI.h"
#include "screens/panels/function/catalogue/Shop_OrnamentScroll.h"
#include "screens/panels/function/groups/Function_GroupUI.h"
#include "screens/panels/function/groups/Group_DropDownItem.h"

#include <functional>

namespace tess::GuideTargets {
namespace {

/// Follows getters from a component, and gives the node of the widget they end at. Null leads to null.
template <class Start, class Getter, class... Getters>
Node* follow(Start* start, Getter getter, Getters... further) {
    // Only the starting pointer can be null, as the getters give references. For fishTab() the
    // first round goes from the panel to its scroll views and the second to the toggle, whose node
    // is the result.
    if (!start)
        return nullptr;
    auto& next = std::invoke(getter, *start);
    if constexpr (sizeof...(further) == 0)
        return &next.node();
    else
        return follow(&next, further...);
}

template <class List>
auto* firstOf(const List& list) {
    return list.empty() ? nullptr : list.begin()->get();
}

// One missing or hidden node empties the whole list. GuideStepBase::findAreas() polls while its
// list is empty, so a step does not light up half of what it speaks of: cameraButtons() gives two
// nodes or none.
Nodes allOrNone(std::initializer_list<Node*> nodes) {
    const auto isShown = [](const Node* node) { return node && node->activeInHierarchy(); };
    return std::ranges::all_of(nodes, isShown) ? Nodes(nodes) : Nodes();
}

MainScenePanel* mainScreen() {
    return UIViewMgr::getInst().getView<MainScenePanel>(ViewName::MainScenePanel);
}

// The path is plain text, so the compiler does not notice when a node on the main screen is
// renamed or moved.
Node* onMainScreen(std::string_view path) {
    const Node* root = UIViewMgr::getInst().getViewGo(ViewName::MainScenePanel);
    return root ? &root->child(path) : nullptr;
}

FunctionPanel* panel() {
    return UIViewMgr::getInst().getView<FunctionPanel>(ViewName::FunctionPanel);
}

// Null both while the panel is closed and while its list has no rows; the island lookups below
// lean on this check.
Group_GroupItem* islandRow() {
    return panel() ? firstOf(panel()->Function_GroupUI().ItemLst()) : nullptr;
}

EditorPanel* editor() {
    return UIViewMgr::getInst().getView<EditorPanel>(ViewName::EditorPanel);
}

MS_SkillPopoutItem* skillRow() {
    const auto* skills = UIViewMgr::getInst().getView<MS_SkillPopout>(ViewName::MS_SkillPopout);
    return skills ? firstOf(skills->ItemLst()) : nullptr;
}

FT_SkillUpgradePopout* skillUpgrade() {
    return UIViewMgr::getInst().getView<FT_SkillUpgradePopout>(ViewName::FT_SkillUpgradePopout);
}

} // namespace

Node* coinCounter() {
    return onMainScreen("bg/Up/Earning");
}

Node* waterLevelButton() {
    return follow(mainScreen(), &MainScenePanel::Btn_LevelUpX1);
}

Node* waterRewardButton() {
    return onMainScreen("bg/Bottom/ClickEarning/Reward/Btn_RewardIcon");
}

Node* islandsButton() {
    return follow(mainScreen(), &MainScenePanel::Btn_OrnamentGroup);
}

Node* catalogueButton() {
    return follow(mainScreen(), &MainScenePanel::Btn_Ornament);
}

Node* skillsButton() {
    return onMainScreen("bg/Skill/SkillItem_etc");
}

Node* prosperityWidget() {
    return follow(panel(), &FunctionPanel::FT_ProsperityUI);
}

Nodes firstIsland() {
    return islandRow() ? Nodes{&islandRow()->node()} : Nodes();
}

Nodes laterIslands() {
    Nodes rows;
    // A first row proves that the panel is open, so panel() needs no check of its own here. With a
    // single row the result is empty, just as with the panel closed.
    if (const Group_GroupItem* first = islandRow())
        for (const Handle<Group_GroupItem>& row : panel()->Function_GroupUI().ItemLst())
            if (row.get() != first)
                rows.push_back(&row->node());
    return rows;
}

Node* dropDownButton() {
    return follow(islandRow(), &Group_GroupItem::Btn_UnLockDropDown);
}

Node* firstSlotBuyButton() {
    return follow(islandRow() ? firstOf(islandRow()->Group_DropDownItem().DropDownItemItemLst()) : nullptr,
                  &Group_DropDownItemItem::Btn_Buy);
}

Nodes islandYield() {
    return allOrNone({follow(islandRow(), &Group_GroupItem::Img_UnLockBg)});
}

Node* islandLevelButton() {
    return follow(islandRow(), &Group_GroupItem::Btn_UnLock_UpgradeX1);
}

Node* fishTab() {
    return follow(panel(), &FunctionPanel::FT_ScrollViewsUI, &FT_ScrollViewsUI::Toggle_Fish);
}

Node* firstFishBuyButton() {
    return follow(panel() ? firstOf(panel()->Function_FishUI().FishItemList()) : nullptr, &FunctionItemBase::Btn_Buy);
}

Nodes catalogue() {
    return allOrNone({follow(panel(), &FunctionPanel::Function_ShopUI)});
}

Node* firstOrnamentPageTab() {
    return panel() ? &panel()->Function_ShopUI().Toggle_ShopUpItemLst().at(1)->node() : nullptr;
}

Nodes firstOrnamentYield() {
    const Shop_OrnamentScroll* page = panel() ? firstOf(panel()->Function_ShopUI().Shop_OrnamentScrollLst()) : nullptr;
    // The panel, its first page or that page's first card may be missing. A null card makes both
    // lookups null, and allOrNone() then gives an empty list.
    const FunctionItemBase* card = page ? firstOf(page->ItemLst()) : nullptr;
    return allOrNone({follow(card, &FunctionItemBase::Img_Des), follow(card, &FunctionItemBase::Txt_Des)});
}

Node* confirmButton() {
    return follow(editor(), &EditorPanel::Btn_True);
}

Node* cameraResetButton() {
    return follow(editor(), &EditorPanel::Btn_ResetPos);
}

Nodes cameraButtons() {
    return allOrNone({cameraResetButton(), follow(editor(), &EditorPanel::Btn_SetAngle)});
}

Node* editorTips() {
    return follow(editor(), &EditorPanel::Rect_Tips);
}

Node* sellButton() {
    return follow(editor(), &EditorPanel::Btn_Sell);
}

Node* skillUnlockButton() {
    return follow(skillRow(), &MS_SkillPopoutItem::Btn_UnLock);
}

Node* skillLevelButton() {
    return follow(skillRow(), &MS_SkillPopoutItem::Btn_LevelUp);
}

Node* skillUseButton() {
    return follow(skillRow(), &MS_SkillPopoutItem::Btn_Use);
}

Nodes nextSkillLevel() {
    return allOrNone({follow(skillUpgrade(), &FT_SkillUpgradePopout::Img_NexDes)});
}

Node* freeUpgradeButton() {
    // This runs at each lookup that finds the popout open, which may be several times while a step
    // polls for its target, so setFreeEvent() must bear being repeated.
    if (FT_SkillUpgradePopout* upgrade = skillUpgrade())
        upgrade->setFreeEvent();
    return follow(skillUpgrade(), &FT_SkillUpgradePopout::Btn_Upgrade);
}

void dropFirstIslandDown() {
    // A row that is already down is left alone, so the step may start again with the row open.
    if (const Group_GroupItem* row = islandRow(); row && !row->Group_DropDownItem().IsDrop())
        row->onGuideUnLockDorpDonw();
}

void scrollIslandsToTop() {
    if (panel())
        panel()->Function_GroupUI().GuideCheckAnchorPos();
}

void openCatalogueTab() {
    constexpr int kCatalogueTabCode = 2;
    // Tested before the announcement, so that no listener hears of a tab while there is no panel
    // to open it in.
    if (!panel())
        return;
    announce(EventConst::onFT_ScrollViewGuideShowUIEvent, kCatalogueTabCode);
    panel()->openScroll(FunctionPanelOpenScrollType::Ornament);
}

} // namespace tess::GuideTargets
