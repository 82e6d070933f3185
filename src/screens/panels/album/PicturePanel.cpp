/*
 * Runs the album's pages, tabs, dots and progress badge. All lists sit in one vector, and a list's
 * index also selects its data point and its entrance, so fish must be added first, then lands,
 * then the ornaments in the order of kOrnamentTabs. Tab handlers show a scroll, start its entrance
 * and hide the dot, while Refresh works the dots out again from the tiles.
 */
#include "screens/panels/album/PicturePanel.h"

#include "economy/AllDataMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "platform/Log.h"
#include "screens/panels/OrnamentTabs.h"

#include <fmt/core.h>

namespace tess {
namespace {

constexpr float kSecondsBetweenTiles = 0.01F;
constexpr int kFishList = 0;
constexpr int kLandList = 1;

// By list. The server knows the treasures as "Seef" and the rocks as "Treausre".
constexpr DataPointMgr::Name kListEvents[] = {
    DataPointMgr::Collecttion_Fish_Cilck,           DataPointMgr::Collecttion_Decora_Islands_Cilck,
    DataPointMgr::Collecttion_Decora_Seaweed_Cilck, DataPointMgr::Collecttion_Decora_Stone_Cilck,
    DataPointMgr::Collecttion_Decora_Seef_Cilck,    DataPointMgr::Collecttion_Decora_Treausre_Cilck,
    DataPointMgr::Collecttion_Decora_Special_Cilck,
};

constexpr std::string_view kDecorationsDot = "bg/toggleGroup/ornamentToggle/dian";

std::string_view wordFor(bool isOn) {
    return isOn ? "True" : "False";
}

/// The log numbers a list of decorations by its type of ornament, and the lands 0.
void logSubTab(int list, bool isOn) {
    // Ornament lists start at index 2, so list 2 gives kOrnamentTabs[0], which is Plant.
    const int type = list == kLandList ? 0 : static_cast<int>(kOrnamentTabs[list - kLandList - 1]);
    log::info("up--------------{},       {}", type, wordFor(isOn));
}

} // namespace

TESS_COMPONENT(PicturePanel);

void PicturePanel::InitView(const ViewData& /*data*/) {
    // Added before the decorations, because kFishList is index 0.
    addList(child("bg/fishPic/FishScroll"), "fishItem", AlbumEntry::fish(), child("bg/toggleGroup/fishToggle"), "dian");
    buildDecorationLists();
    bindToggle("bg/toggleGroup/fishToggle", &PicturePanel::onFishTabChange);
    bindToggle("bg/toggleGroup/ornamentToggle", &PicturePanel::onDecorationsTabChange);
    // Starts at the lands, as the fish tab has a handler of its own. The index is captured by
    // value, since the loop variable is gone when a tab is pressed.
    for (int list = kLandList; list < std::ssize(lists); ++list)
        lists[list].tab->onValueChanged.connect([this, list](bool isOn) { onSubTabChange(list, isOn); });
    bindButton("bg/closeBtn", &PicturePanel::onCloseClick);
    CheckInit();
}

void PicturePanel::OpenView(const ViewData& data) {
    PanelBase::OpenView(data);
    playAtion(child("bg"));
    // Cleared first so that the fish tab goes from off to on even if it was still on from the last
    // time, and its handler runs.
    child<ToggleGroup>("bg/toggleGroup").setAllTogglesOff();
    lists[kFishList].tab->setIsOn(true);
    // Comes after the fish tab's handler, which hides that tab's dot, so the dot is back if a fish
    // is new.
    Refresh();
    showBadge();
}

void PicturePanel::onRegisterEvent() {
    listen(EventConst::onPicturePanelOPenRefreshEvent, &PicturePanel::Refresh);
}

void PicturePanel::addList(Node& scroll, std::string_view tileName, const std::vector<AlbumEntry>& entries, Node& tab,
                           std::string_view dotPath) {
    // The reference holds only until the next addList, which may move the vector's elements, so it
    // must not be kept.
    List& list = lists.emplace_back(List{scroll, tab.require<Toggle>(), tab.child(dotPath)});
    list.tiles.bind(scroll.child("Viewport/Content").child(tileName));
    list.tiles.show(entries, std::mem_fn(&Pic_Item::Init));
}

void PicturePanel::buildDecorationLists() {
    Node& page = child("bg/ornamentPic");
    const Node& tabs = page.child("Up");
    // The tabs stand last to first, so that each one's dot is drawn over its right-hand neighbour.
    int tab = tabs.childCount();
    // Counts down from the last child: with six tabs the lands take child 5, Plant 4 and Special
    // 0.
    addList(page.child("Pic_LandScroll"), "landItem", AlbumEntry::lands(), tabs.childAt(--tab), "bg/dian");
    // Each type gets its own copy of Pic_OrnamentScroll, which itself serves only as the template.
    for (const OrnamentType type : kOrnamentTabs)
        addList(instantiate(page.child("Pic_OrnamentScroll"), &page), "ornamentItem", AlbumEntry::ornaments(type),
                tabs.childAt(--tab), "bg/dian");
}

void PicturePanel::Refresh() {
    bool hasNewDecoration = false;
    for (const List& list : lists) {
        bool hasNew = false;
        for (const Handle<Pic_Item>& tile : list.tiles) {
            tile->Refresh();
            hasNew |= tile->IsShowDian();
        }
        list.dot->setActive(hasNew);
        // Compared by address, as the loop has no index. New fish must not light the dot of the
        // decorations tab.
        hasNewDecoration |= hasNew && &list != &lists[kFishList];
    }
    child(kDecorationsDot).setActive(hasNewDecoration);
}

void PicturePanel::showBadge() const {
    const AllDataMgr& player = AllDataMgr::getInst();
    // The bar and the text share these counts: 30 owned of 120 fills a quarter and reads "30/120".
    const std::size_t owned =
        player.curUserFishInfoLst.size() + player.curUserLandInfoLst.size() + player.curUserOrnamentInfoLst.size();
    const std::size_t total =
        player.curSaleFishInfoLst.size() + player.curSaleLandInfoLst.size() + player.curSaleOrnamentInfoLst.size();
    child<Image>("bg/huizhang/jindutiao")
        .setFillAmount(inverseLerp(0, static_cast<float>(total), static_cast<float>(owned)));
    child<Text>("bg/huizhang/Text").setText(fmt::format("{}/{}", owned, total));
}

void PicturePanel::onFishTabChange(bool isOn) {
    playClickSound();
    child("bg/fishPic").setActive(isOn);
    log::info("0--------- {}", wordFor(isOn));
    if (!isOn)
        return;
    popIn(kFishList);
    D_DataPointCtrl::getInst().sendMessage(kListEvents[kFishList]);
    // Hides the dot without marking anything as seen, so the next Refresh shows it again while a
    // fish is still new.
    lists[kFishList].dot->setActive(false);
}

void PicturePanel::onDecorationsTabChange(bool isOn) {
    playClickSound();
    child("bg/ornamentPic").setActive(isOn);
    log::info("1--------- {}", wordFor(isOn));
    if (!isOn)
        return;
    // Index 0 is the fish list, so here it means that no decorations list was chosen yet.
    // Switching on the lands' tab runs onSubTabChange, which sets the index to 1.
    if (curOrnamentPicIndex == 0)
        lists[kLandList].tab->setIsOn(true);
    // On the first visit onSubTabChange has already started this entrance, and Entrance::play
    // ignores the repeat. Later the fish page has come in between, so the list pops in again.
    popIn(curOrnamentPicIndex);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Collecttion_Decora_Cilck);
    child(kDecorationsDot).setActive(false);
}

void PicturePanel::onSubTabChange(int list, bool isOn) {
    playClickSound();
    lists[list].scroll->setActive(isOn);
    // Only switching on stores the index. If the list was already the current one, there is no
    // log, entrance or data point, but its scroll has been shown above.
    if (isOn && std::exchange(curOrnamentPicIndex, list) == list)
        return;
    logSubTab(list, isOn);
    if (!isOn)
        return;
    popIn(list);
    D_DataPointCtrl::getInst().sendMessage(kListEvents[list]);
    lists[list].dot->setActive(false);
}

void PicturePanel::popIn(int list) {
    // Both pages share one Entrance with the list index as its page, so a new list cancels the
    // entrance still running for another.
    entrance.play(*this, list, lists[list].tiles, kSecondsBetweenTiles);
}

void PicturePanel::onCloseClick() {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Collecttion_Close);
    onCloseView();
}

} // namespace tess
