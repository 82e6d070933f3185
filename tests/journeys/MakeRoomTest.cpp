#include "engine/ui/Button.h"
#include "framework/language/LanguageMgr.h"
#include "journeys/FunctionPanelJourney.h"
#include "screens/panels/editor/EditorPanel.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"

#include <algorithm>
#include <map>

namespace tess {
namespace {

constexpr int kSeaGrass = 11001;
constexpr int kStoneTable = 21008;
/// The card of the catalogue's second plant, small as sea grass, which is dear after so many.
constexpr int kSeaGrapes = 1;
constexpr auto kNote = "EditorPanel/bg/NoRoom";
constexpr auto kMakeRoom = "EditorPanel/bg/NoRoom/Btn_MakeRoom";

/// A player with lots of coins who has bought the first island's land and some of its own decorations.
class RoomJourney : public FunctionPanelJourney {
protected:
    static FT_OrnamentController& ornaments() { return FishTankMgr::getInst().OrnamentController(); }
    static LandEntity& land() {
        return *FishTankMgr::getInst().LandController().getLandEntity(group(0).cacheLandUniqueId);
    }
    static bool mayConfirm() {
        return UIViewMgr::getInst().getView<EditorPanel>(ViewName::EditorPanel)->Btn_True().interactable();
    }

    std::string slot(int index) { return slotRow(0, index, "Btn_Buy"); }
    void buyIslandUpTo(int lastSlot) {
        tap(inTabs("Left/Go_LeftItemGroup"), 1);
        dropDown(0);
        for (int index = 1; index <= lastSlot; ++index)
            buyAndPlace(slot(index));
    }
    /// Put down at once, as the shop's developer hook does, rather than one by one. With gaps, every so many cells stay
    /// free.
    static void fill(const LandEntity& land, int gaps = 0) {
        int index = 0;
        for (const Handle<OrnamentPosItem>& cell : land.MapEntity()->cells())
            if (cell->isFree() && (gaps == 0 || ++index % gaps != 0))
                ornaments().CreateOrnamentTest(kSeaGrass, *cell, OrnamentUserType::Sale);
    }
    std::string note() { return text(std::string(kNote) + "/Text"); }
    /// What a preview would stand on if it were confirmed now.
    static EntityBase* standsOn(const OrnamentEntity& preview) {
        const OrnamentPosItem* cell = preview.GetOrnamentPosItem();
        return cell ? cell->OrginParent().get() : nullptr;
    }
    /// As its card in the catalogue does, whatever it takes to unlock.
    static void preview(int id) {
        ASSERT_TRUE(ornaments().CreateOrnamentEntity(id, OrnamentUserType::Sale));
        UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
    }
};

/// A player who has bought a land from the shop and all of the first island but its landmark, and then filled every
/// cell left on the island with sea grass.
class FullIsland : public RoomJourney {
protected:
    FullIsland() {
        play("coins 1" + std::string(60, '0'));
        open(kDecor);
        tap(inTabs("Left/Go_LeftItemShop"));
        buyAndPlace(landCard(0, "Btn_Buy"));
        buyIslandUpTo(group(0).maxOrnamentLandCount - 1);
        fill(land());
    }

    static LandEntity& shopLand() {
        const auto& all = FishTankMgr::getInst().LandController().CurLandEntityLst();
        return **std::ranges::find_if(all, [](const auto& other) { return other.get() != &land(); });
    }
    std::string landmark() { return slot(group(0).maxOrnamentLandCount); }

    /// Where each ornament in the tank stands, by its record.
    static std::map<std::int64_t, Vec3> places() {
        std::map<std::int64_t, Vec3> found;
        for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
            for (const OrnamentEntity* ornament : land->node().getAllInChildren<OrnamentEntity>())
                found.emplace(ornament->uniqueID(), ornament->node().position());
        return found;
    }
};

TEST_F(FullIsland, MakesRoomForTheLandmarkAndKeepsEveryPieceWhereItIsLeft) {
    tap(landmark(), 1.5F);
    play(fmt::format("shown {}\nshown {}\ntidy", kNote, kMakeRoom));
    EXPECT_EQ(note(), localised(95013));
    EXPECT_FALSE(mayConfirm());

    play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
    EXPECT_TRUE(mayConfirm());
    EXPECT_FALSE(shopLand().riders().empty()) << "the sea grass in the way goes to the other land";
    const std::size_t owned = state("ornaments");
    play("tap EditorPanel/bg/Btn_True\nuntil FunctionPanel\nwait 1");
    EXPECT_TRUE(group(0).IsBuyAllOrnament());
    EXPECT_EQ(state("ornaments"), owned + 1);
    const std::map<std::int64_t, Vec3> left = places();
    EXPECT_EQ(left.size(), owned + 1);

    play("restart\nenter\nwait 1");
    play(fmt::format("expect ornaments == {0}\nexpect ornamentsShown == {0}", owned + 1));
    const std::map<std::int64_t, Vec3> found = places();
    ASSERT_EQ(found.size(), left.size());
    for (const auto& [uniqueID, place] : left)
        EXPECT_LT(glm::distance(found.at(uniqueID), place), 0.001F) << uniqueID;
}

// Where every cell of the tank is taken, nothing can be moved aside: the note says what the player can do instead, and
// offers no button. Where the other land has gaps, a large decoration from the catalogue finds no room in the tank, but
// the sea grass can step into them.
TEST_F(FullIsland, SaysWhatCanBeDoneWhereTheTankHasNoRoom) {
    fill(shopLand());
    struct Case {
        const char* what;
        std::vector<const char*> tabs;
        std::string button;
        int note;
        bool canMakeRoom;
    };
    const Case cases[]{
        {"the landmark", {"Left/Go_LeftItemGroup"}, landmark(), 95016, false},
        {"a decoration from the catalogue",
         {"Left/Go_LeftItemShop", "Scrolls/Shop/Up/Plants"},
         ornamentCard(kSeaGrapes, "Btn_Buy"),
         95016,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* tab : c.tabs)
            tap(inTabs(tab), 1);
        tap(c.button, 1.5F);
        play(fmt::format("shown {}\ntidy", kNote));
        EXPECT_EQ(note(), localised(c.note));
        EXPECT_EQ(isShown(kMakeRoom), c.canMakeRoom);
        EXPECT_FALSE(mayConfirm());
        tap("EditorPanel/bg/Btn_Destroy", 1);
    }
}

/// Where an ornament stands, and where its record says it does.
struct Place {
    Vec3 position;
    std::string localPosition;
    std::int64_t support = 0;

    bool operator==(const Place& other) const {
        return glm::distance(position, other.position) < 0.001F && localPosition == other.localPosition &&
               support == other.support;
    }
};

/// Coral Cove full of sea grass but for its landmark, and the shop land full but for every third cell: a stone table
/// from the catalogue fits nowhere, but the sea grass can step into the gaps.
class FullTank : public FullIsland {
protected:
    FullTank() { fill(shopLand(), 3); }

    static std::map<std::int64_t, Place> records() {
        std::map<std::int64_t, Place> found;
        for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
            for (const OrnamentEntity* ornament : land->node().getAllInChildren<OrnamentEntity>()) {
                const UserOrnamentInfo& record = *ornament->CurUserOrnamentInfo();
                found[ornament->uniqueID()] = {ornament->node().position(), record.localPosition, record.uniqueLandID};
            }
        return found;
    }
    /// As a double tap there puts it.
    static void putOnTheCove(OrnamentEntity& preview) {
        const auto& cells = land().MapEntity()->cells();
        const Vec3 middle = land().node().position();
        preview.node().setPosition(
            (*std::ranges::min_element(
                 cells, {}, [&](const auto& cell) { return glm::distance(cell->node().position(), middle); }))
                ->node()
                .position());
    }
};

// The plan is made from the land nearest where the table stands when Make room is pressed, and works from any.
TEST_F(FullTank, MakesRoomForATableFromTheCatalogueWhereverItIsPutFirst) {
    preview(kStoneTable);
    play(fmt::format("wait 1\nshown {}", kMakeRoom));
    EXPECT_EQ(note(), localised(95015));
    OrnamentEntity& table = *ornaments().CurOranmentEntity();
    putOnTheCove(table);
    play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
    EXPECT_TRUE(mayConfirm());
    EXPECT_EQ(standsOn(table), &land());
}

// Nothing was confirmed, so nothing changes: whether the table is put back, closed, or left by a quit, each piece
// that Make room moved stands where it stood, and its record says so, then and after a restart.
TEST_F(FullTank, PutsBackWhatMakeRoomMovedWhereTheTableIsNotKept) {
    const std::map<std::int64_t, Place> before = records();
    const std::size_t owned = state("ornaments");
    for (const char* leave :
         {"tap EditorPanel/bg/Btn_Destroy\nwait 1", "tap EditorPanel/bg/Btn_Close\nwait 1", "restart\nenter\nwait 1"}) {
        SCOPED_TRACE(leave);
        preview(kStoneTable);
        putOnTheCove(*ornaments().CurOranmentEntity());
        play(fmt::format("wait 1\ntap {}\nwait 0.5", kMakeRoom));
        ASSERT_TRUE(mayConfirm());
        EXPECT_NE(records(), before) << "Make room moves sea grass";
        play(leave);
        EXPECT_EQ(records(), before);
        play(fmt::format("expect ornaments == {}", owned));
    }
    play("restart\nenter\nwait 1");
    EXPECT_EQ(records(), before);
}

// Where the sea grass on the island can step into the shop land's gaps, every spot of the island's own piece is tried
// until one is found, though hundreds with fewer in the way come first: a grotto holds its spot in the layout.
TEST_F(RoomJourney, MakesRoomForTheIslandsOwnPieceWhereverTheWayLies) {
    constexpr int kStarfishFriends = 6;
    constexpr int kReefGrotto = 31010;
    play("coins 1" + std::string(60, '0'));
    open(kDecor);
    tap(inTabs("Left/Go_LeftItemShop"));
    buyAndPlace(landCard(0, "Btn_Buy"));
    buyIslandUpTo(kStarfishFriends - 1);
    tap(slot(kStarfishFriends), 1.5F);
    const Vec3 itsSpot = ornaments().CurOranmentEntity()->node().position();
    tap("EditorPanel/bg/Btn_Destroy", 1);
    ornaments().CreateOrnamentTest(kReefGrotto, *land().MapEntity()->getOrnamentPosItem(itsSpot),
                                   OrnamentUserType::Sale);
    fill(land(), 2);
    const auto& all = FishTankMgr::getInst().LandController().CurLandEntityLst();
    fill(**std::ranges::find_if(all, [](const auto& other) { return other.get() != &land(); }), 3);

    tap(inTabs("Left/Go_LeftItemGroup"), 1);
    tap(slot(kStarfishFriends), 1.5F);
    play(fmt::format("shown {}", kMakeRoom));
    EXPECT_EQ(note(), localised(95013));
    play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
    EXPECT_TRUE(mayConfirm());
    EXPECT_EQ(standsOn(*ornaments().CurOranmentEntity()), &land());
}

// A player who has bought only a land from the shop, and filled all but every third cell of it with sea grass, finds no
// room for a stone table, but the sea grass can step into the gaps.
TEST_F(RoomJourney, MakesRoomInTheTankForALargeDecorationFromTheCatalogue) {
    play("coins 1" + std::string(60, '0'));
    open(kDecor);
    tap(inTabs("Left/Go_LeftItemShop"));
    buyAndPlace(landCard(0, "Btn_Buy"));
    fill(*FishTankMgr::getInst().LandController().CurLandEntityLst().front(), 3);
    preview(kStoneTable);
    play(fmt::format("wait 1\nshown {}\nshown {}\ntidy", kNote, kMakeRoom));
    EXPECT_EQ(note(), localised(95015));
    EXPECT_FALSE(mayConfirm());
    play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
    EXPECT_TRUE(mayConfirm());
}

/// A player who has bought the first island's land and six of its own decorations, and put a stone table on it, whose
/// deck is then the only room left: sea grass fills every cell of the land.
class IslandWithATable : public RoomJourney {
protected:
    static constexpr int kRoyalSeaFan = 8;

    IslandWithATable() {
        play("coins 1" + std::string(60, '0'));
        open(kIslands);
        buyIslandUpTo(kRoyalSeaFan - 1);
        preview(kStoneTable);
        play("tap EditorPanel/bg/Btn_True\nuntil-gone EditorPanel\nuntil FunctionPanel\nwait 1");
        fill(land());
        const std::vector<OrnamentEntity*> all = land().node().getAllInChildren<OrnamentEntity>();
        table = *std::ranges::find(all, kStoneTable,
                                   [](const auto* piece) { return piece->CurUserOrnamentInfo()->row().id; });
    }

    OrnamentEntity* table = nullptr;
};

// As the editor would take it there by hand, ready to confirm, whether it is from the catalogue or the island's own.
TEST_F(IslandWithATable, StartsWhatIsBoughtOnItsDeck) {
    tap(inTabs("Left/Go_LeftItemShop"));
    tap(inTabs("Scrolls/Shop/Up/Plants"));
    tap(ornamentCard(kSeaGrapes, "Btn_Buy"), 1.5F);
    play(fmt::format("hidden {}", kNote));
    EXPECT_TRUE(mayConfirm());
    EXPECT_EQ(standsOn(*ornaments().CurOranmentEntity()), table);
    tap("EditorPanel/bg/Btn_Destroy", 1);

    tap(inTabs("Left/Go_LeftItemGroup"), 1);
    tap(slot(kRoyalSeaFan), 1.5F);
    play(fmt::format("hidden {}", kNote));
    ASSERT_TRUE(mayConfirm());
    const Handle<OrnamentEntity> fan = ornaments().CurOranmentEntity();
    EXPECT_EQ(standsOn(*fan), table);
    play("tap EditorPanel/bg/Btn_True\nuntil FunctionPanel\nwait 1");
    EXPECT_EQ(fan->support(), table);
    EXPECT_EQ(fan->CurUserOrnamentInfo()->uniqueLandID, table->uniqueID());
}

} // namespace
} // namespace tess
