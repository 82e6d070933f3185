/*
 * Plays a buyer who fills every island and then gets each land, fish and ornament on sale by
 * tapping through the shop. The collect methods call one another through meet, so whatever a card
 * asks for is bought before the card itself. They find a card by its translated name and scroll
 * until its button can be pressed. After a restart the test checks that everything is still owned
 * and shown.
 */
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "journeys/FunctionPanelJourney.h"
#include "play/Arguments.h"
#include "play/WidgetPath.h"
#include "world/fish/FT_SmallFishController.h"

namespace tess {
namespace {

/// A player of means who buys by taps alone, and first whatever a card's conditions ask for.
class Collector : public FunctionPanelJourney {
protected:
    // An island already unlocked just has its list opened, while a locked one is bought first.
    // Slots are numbered from 1.
    void completeIsland(int index) {
        showTab("Group");
        if (group(index).isUnLock)
            tap(scrollTo(groupRow(index, "UnLock/btn_DropDown")), 1);
        else
            tap(scrollTo(groupRow(index, "Lock/btn_Lock")), 1);
        for (int slot = 1; slot <= group(index).maxOrnamentLandCount; ++slot)
            buyAndPlace(scrollTo(slotRow(index, slot, "Btn_Buy")));
    }

    // Buys what is lacking: with 1 owned and a count of 3 it goes round twice, and with enough
    // owned it does nothing. The page is opened anew for every purchase.
    void collectLands(int id, int count) {
        for (int owned = D_LandDataCtrl::getInst().CurLandInfoCount(id); owned < count; ++owned) {
            showPage("Lands");
            buyAndPlace(buyButton(landCard, tables().getLandInfo(id)->languageNameId));
        }
    }

    void collectFish(int id, int count) {
        const FishInfo row = *tables().getFishInfo(id);
        for (int owned = D_FishDataCtrl::getInst().CurFishInfoCount(id); owned < count; ++owned) {
            // Conditions come before the tab is shown, because meeting them leads to other pages.
            // On later rounds they are already met and cost no taps. The recursion ends as long as
            // no conditions in the tables form a circle.
            meet(row.unlock_Fish, &Collector::collectFish);
            meet(row.unlock_Ornament, &Collector::collectOrnaments);
            showTab("Fish");
            tap(buyButton(fishCard, row.languageNameId), 1);
            play("home");
        }
    }

    void collectOrnaments(int id, int count) {
        constexpr std::array kPages{"Plants", "Stones", "Rocks", "Treasures", "Special"};
        const OrnamentInfo row = *tables().getOrnamentInfo(id);
        for (int owned = D_OrnamentDataCtrl::getInst().CurOrnamentInfoCount(id); owned < count; ++owned) {
            meet(row.unLock_Land, &Collector::collectLands);
            meet(row.unLock_Fish, &Collector::collectFish);
            meet(row.unLock_Ornament, &Collector::collectOrnaments);
            // Types count from 1, so type 1 is "Plants" and type 5 "Special"; at() throws for a
            // type outside that range.
            showPage(kPages.at(row.ornamentType - 1));
            buyAndPlace(buyButton(ornamentCard, row.languageNameId));
        }
    }

private:
    static ResourcesMgr& tables() { return ResourcesMgr::getInst(); }

    // A pair such as {1001, 2} becomes collect(1001, 2); a list of another length counts as no
    // condition.
    void meet(const std::vector<int>& condition, void (Collector::*collect)(int, int)) {
        if (condition.size() == 2)
            (this->*collect)(condition[0], condition[1]);
    }

    void showTab(std::string_view tab) {
        if (!isShown("FunctionPanel/bg"))
            open(kIslands);
        tap(inTabs(fmt::format("Left/Go_LeftItem{}", tab)), 1);
    }

    void showPage(std::string_view page) {
        showTab("Shop");
        tap(inTabs(fmt::format("Scrolls/Shop/Up/{}", page)), 1);
    }

    // Walks the cards from 0 until one has no active name, comparing the text on screen, so names
    // have to differ within a page. The ad button wins over the coin button where a card shows it.
    std::string buyButton(std::string (*cardAt)(int, std::string_view), int nameId) {
        for (int index = 0; const Node* name = findActiveNode(cardAt(index, "Name/Txt_Name")); ++index)
            if (name->require<Text>().text() == localised(nameId))
                return scrollTo(cardAt(index, findActiveNode(cardAt(index, "Btn_AdsBuy")) ? "Btn_AdsBuy" : "Btn_Buy"));
        refuse("no card is named {}", localised(nameId));
    }

    /// Turns the wheel over the list until the widget can be pressed.
    std::string scrollTo(const std::string& path) {
        constexpr int kMostTurns = 100;
        constexpr float kMiddleOfList = 300;
        // The wheel acts on what lies under the pointer, so the pointer has to be over the list
        // first.
        play("move 1000 420");
        // Stops when the widget can be pressed, has gone, or 100 turns are spent. The path is
        // returned in all three cases, and a widget out of reach is left for the tap to deal with.
        for (int turn = 0; turn < kMostTurns && findActiveNode(path) && !(isShown(path) && isPressable(path)); ++turn) {
            // Screen heights grow upwards here, so a larger y means that the list must turn back
            // up.
            const bool isAbove = findActiveNode(path)->require<RectTransform>().screenRect().center().y > kMiddleOfList;
            play(isAbove ? "wheel 2 \n wait 0.4" : "wheel -2 \n wait 0.4");
        }
        return path;
    }
};

TEST_F(Collector, BuysEveryIslandAndEveryCatalogueEntryByTaps) {
    // The huge ones are gifts, and the guide is not for sale.
    SharedList<FishInfo> smallFish = data().curSaleFishInfoLst;
    std::erase_if(smallFish, [](const Shared<FishInfo>& row) {
        return row->isHuge() || row->id == FT_SmallFishController::kGuideFishId;
    });

    // A 1 with 400 zeros lies beyond the range of a double, so the purse must hold larger numbers
    // than that.
    play("coins 1" + std::string(400, '0'));
    for (int index = 0; index < std::ssize(data().curUserOrnamentGroupInfoLst); ++index)
        completeIsland(index);
    for (const Shared<LandInfo>& row : data().curSaleLandInfoLst)
        collectLands(row->id, 1);
    for (const Shared<FishInfo>& row : smallFish)
        collectFish(row->id, 1);
    for (const Shared<OrnamentInfo>& row : data().curSaleOrnamentInfoLst)
        collectOrnaments(row->id, 1);

    // From here on the game has been loaded from its save, so the checks cover what was stored and
    // not just what was bought.
    play("restart \n until-gone LoadingPanel \n wait 15");
    for (const Shared<UserOrnamentGroupInfo>& island : data().curUserOrnamentGroupInfoLst)
        EXPECT_TRUE(D_OrnamentGroupCtrl::getInst().isOrnamentGroupAllUnLock(island->id())) << island->id();
    for (const Shared<LandInfo>& row : data().curSaleLandInfoLst)
        EXPECT_GT(D_LandDataCtrl::getInst().CurLandInfoCount(row->id), 0) << row->name;
    for (const Shared<FishInfo>& row : smallFish)
        EXPECT_GT(D_FishDataCtrl::getInst().CurFishInfoCount(row->id), 0) << row->name;
    for (const Shared<OrnamentInfo>& row : data().curSaleOrnamentInfoLst)
        EXPECT_GT(D_OrnamentDataCtrl::getInst().CurOrnamentInfoCount(row->id), 0) << row->name;
    // What stands in the tank must match what is owned, kind by kind.
    for (const std::string kind : {"fish", "lands", "ornaments"})
        EXPECT_EQ(state(kind + "Shown"), state(kind)) << kind;
}

} // namespace
} // namespace tess
