/*
 * Gives tests of the function panel a game that stands at the main screen, together with
 * shorthands that turn rows, slots and cards into widget paths and play the taps on them. The path
 * builders only make text, so a wrong index in a list of game data throws there, while a widget
 * that is not on screen shows up when the path is played. Analytics names are gathered in a list
 * that the tests can search.
 */
#pragma once

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "journeys/Journey.h"
#include "screens/panels/function/FunctionPanel.h"

#include <fmt/core.h>

namespace tess {

/// A game without the tutorial that stands at the main screen, and the ways through its function panel.
class FunctionPanelJourney : public testing::Test, protected Journey {
protected:
    // Names of main screen buttons, for open(); each brings up the function panel at its own tab.
    static constexpr auto kIslands = "Btn_OrnamentGroup";
    static constexpr auto kFish = "Btn_Fish";
    static constexpr auto kDecor = "Btn_Ornament";

    // The sender is replaced after the main screen is reached, so events sent on the way there are
    // not in the list.
    explicit FunctionPanelJourney(const std::string& options = {}) : Journey("--no-guide " + options) {
        reachMainScreen();
        D_DataPointCtrl::getInst().sender = [this](const std::string& name) { analytics.push_back(name); };
    }

    static AllDataMgr& data() { return AllDataMgr::getInst(); }
    static UserOrnamentGroupInfo& group(int index) { return *data().curUserOrnamentGroupInfoLst.at(index); }
    static FunctionPanel& panel() { return *UIViewMgr::getInst().getView<FunctionPanel>(ViewName::FunctionPanel); }

    // Paths, each of a row and something below it.
    static std::string inTabs(std::string_view path) { return fmt::format("FunctionPanel/bg/ScrollViews/{}", path); }
    static std::string groupRow(int index, std::string_view path) {
        return inTabs(fmt::format("Scrolls/Group/Scroll/Viewport/Content/Go_GroupItem[{}]/IconBg/{}", index, path));
    }
    // Slots count from 1, and slot 1 is the land. The ornaments follow from slot 2, so slot 4
    // takes OrnamentIdLst.at(2), and its row is named 0_4_ and that id. A slot beyond the list
    // throws.
    static std::string slotRow(int index, int slot, std::string_view path) {
        const OrnamentGroupInfo& row = *group(index).curOrnamentGroupInfo;
        return inTabs(fmt::format("Scrolls/Group/Scroll/Viewport/Content/GroupItemDropDown[{}]/0_{}_{}/bg/{}", index,
                                  slot, slot == 1 ? row.LandId : row.OrnamentIdLst.at(slot - 2), path));
    }
    // The index is the card's place in the scroll, from 0, not the id of what it sells; after
    // sorting, the same path can lead to another item.
    static std::string card(std::string_view list, int index, std::string_view path) {
        return inTabs(fmt::format("Scrolls/{}/Viewport/Content/Go_Item[{}]/IconBg/{}", list, index, path));
    }
    static std::string fishCard(int index, std::string_view path) { return card("Fish/Views/FishScroll", index, path); }
    static std::string landCard(int index, std::string_view path) {
        return card("Shop/Scrolls/Shop_LandScroll", index, path);
    }
    static std::string ornamentCard(int index, std::string_view path) {
        return card("Shop/Scrolls/Shop_OrnamentScroll", index, path);
    }

    static BigInt slotPrice(int index, int slot) {
        return D_OrnamentGroupCtrl::getInst().getCurOrnamentGroupOrnamentBuyPrice(group(index).id(), slot);
    }

    void tap(const std::string& path, float thenWait = 0) { play(fmt::format("tap {}\nwait {}", path, thenWait)); }
    std::string text(const std::string& path) { return play("text " + path)["value"]; }
    // Asks through refusal, so a widget that is not shown gives false instead of failing the test.
    bool isShown(const std::string& path) { return refusal("shown " + path).empty(); }
    // Checks that the widget is shown first, because the second part reads the first entry of the
    // widget list and throws when that list is empty.
    bool isPressable(const std::string& path) {
        return isShown(path) && play("ui " + path)["widgets"].at(0)["pressable"];
    }

    void reachMainScreen() { play("enter\nwait 1"); }
    void open(std::string_view button) { tap(fmt::format("MainScenePanel/bg/Right/RightGroup/{}", button), 1); }
    void close() { tap("FunctionPanel/bg/Btn_Close", 1.5F); }
    // The button lies under the unlocked part of the row, so the island must be unlocked already.
    void dropDown(int index) { tap(groupRow(index, "UnLock/btn_DropDown"), 1); }

    /// Presses a buy button, confirms the preview, and is back at the panel.
    void buyAndPlace(const std::string& button) {
        // The wait gives the editor time to open before its confirm button is tapped. The balance
        // must cover the price, and the preview must stand where it fits, or the panel does not
        // come back.
        tap(button, 1.5F);
        play("tap EditorPanel/bg/Btn_True\nuntil FunctionPanel\nwait 1");
    }

    std::vector<std::string> analytics;
};

} // namespace tess
