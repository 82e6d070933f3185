#include "economy/UserOrnamentGroupEditorData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/utils/ConvertUtils.h"
#include "journeys/FunctionPanelJourney.h"
#include "platform/Platform.h"
#include "play/WidgetPath.h"
#include "screens/panels/editor/EditorPanel.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosTrigger.h"
#include "world/placement/RoomMaker.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>

namespace tess {
namespace {

constexpr int kSeaGrass = 11001;
/// Seven cells, a hexagon of them.
constexpr int kRedFeatherWeed = 11004;
/// Thirteen cells, as many as a stone table stands on.
constexpr int kWeepingSeaWillow = 11010;
constexpr int kStoneTable = 21008;
/// Five cells, in the footprint of the first island's rosy staghorn and royal sea fan.
constexpr int kOrganPipeCoral = 31004;
/// The card of the catalogue's second plant, small as sea grass, which is dear after so many.
constexpr int kSeaGrapes = 1;
constexpr auto kNote = "EditorPanel/bg/NoRoom";
constexpr auto kMakeRoom = "EditorPanel/bg/NoRoom/Btn_MakeRoom";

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

void PrintTo(const Place& place, std::ostream* out) {
    *out << fmt::format("({} {} {}), recorded as ({}) on {}", place.position.x, place.position.y, place.position.z,
                        place.localPosition, place.support);
}

/// A player with lots of coins who has bought the first island's land and some of its own decorations.
class RoomJourney : public FunctionPanelJourney {
protected:
    explicit RoomJourney(const std::string& options = {}) : FunctionPanelJourney(options) {}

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
    /// Red feather weed wherever the hexagon of its cells is free, from a point out, as a player who fills a land with
    /// it puts it.
    static void plantWeeds(const LandEntity& land, Vec3 from) {
        constexpr float kColumn = 1.5F * MapEntity::kCellSize;
        constexpr float kHalfRow = 0.8660254F * MapEntity::kCellSize;
        constexpr std::array kAround{Vec3(0, 0, 2 * kHalfRow),    Vec3(0, 0, -2 * kHalfRow),
                                     Vec3(kColumn, 0, kHalfRow),  Vec3(kColumn, 0, -kHalfRow),
                                     Vec3(-kColumn, 0, kHalfRow), Vec3(-kColumn, 0, -kHalfRow)};
        const MapEntity& map = *land.MapEntity();
        std::vector<OrnamentPosItem*> cells;
        for (const Handle<OrnamentPosItem>& cell : map.cells())
            cells.push_back(cell.get());
        std::ranges::stable_sort(cells, {},
                                 [&](const auto* cell) { return glm::distance(cell->node().position(), from); });
        for (OrnamentPosItem* cell : cells) {
            const auto isFree = [&](Vec3 step) {
                const OrnamentPosItem* next = map.getOrnamentPosItem(cell->node().position() + step);
                return next != nullptr && next->isFree();
            };
            if (cell->isFree() && std::ranges::all_of(kAround, isFree))
                ornaments().CreateOrnamentTest(kRedFeatherWeed, *cell, OrnamentUserType::Sale);
        }
    }
    /// The first piece of a kind that stands on a land, however high.
    static OrnamentEntity& pieceOn(const LandEntity& on, int id) {
        const std::vector<OrnamentEntity*> all = on.node().getAllInChildren<OrnamentEntity>();
        return **std::ranges::find(all, id, [](const auto* piece) { return piece->CurUserOrnamentInfo()->row().id; });
    }
    static OrnamentPosItem& cellNearest(const MapEntity& map, Vec3 point) {
        return **std::ranges::min_element(
            map.cells(), {}, [&](const auto& cell) { return glm::distance(cell->node().position(), point); });
    }
    /// Where the layout of the island puts the royal sea fan.
    static Vec3 fanSpot() {
        const int id = group(0).curOrnamentGroupInfo->OrnamentIdLst.at(kRoyalSeaFan - 2);
        const SharedList<UserOrnamentInfo> layout =
            UserOrnamentGroupEditorData::load(group(0).curOrnamentGroupInfo->editorDataId).value().userOrnamentInfoLst;
        const auto entry = std::ranges::find(layout, id, [](const auto& each) { return each->row().id; });
        return land().node().transformPoint(ConvertUtils::StringToVector3((*entry)->localPosition));
    }
    std::string note() { return text(std::string(kNote) + "/Text"); }
    static std::map<std::int64_t, Place> places() {
        std::map<std::int64_t, Place> found;
        for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
            for (const OrnamentEntity* ornament : land->node().getAllInChildren<OrnamentEntity>()) {
                const UserOrnamentInfo& record = *ornament->CurUserOrnamentInfo();
                found[ornament->uniqueID()] = {ornament->node().position(), record.localPosition, record.uniqueLandID};
            }
        return found;
    }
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
    void placePreview() { play("tap EditorPanel/bg/Btn_True\nuntil-gone EditorPanel\nuntil FunctionPanel\nwait 1"); }
    void becomeRich() { play("coins 1" + std::string(60, '0')); }
    void buyShopLand() {
        tap(inTabs("Left/Go_LeftItemShop"));
        buyAndPlace(landCard(0, "Btn_Buy"));
    }
    static LandEntity& shopLand() {
        const auto& all = FishTankMgr::getInst().LandController().CurLandEntityLst();
        return **std::ranges::find_if(all, [](const auto& other) { return other.get() != &land(); });
    }
    std::string landmark() { return slot(group(0).maxOrnamentLandCount); }

    /// A player who has bought a land from the shop and all of the first island but its landmark, and then filled
    /// every cell left on the island with sea grass.
    void fillTheIslandButForItsLandmark() {
        becomeRich();
        open(kDecor);
        buyShopLand();
        buyIslandUpTo(group(0).maxOrnamentLandCount - 1);
        fill(land());
    }

    static OrnamentEntity& table() { return pieceOn(shopLand(), kStoneTable); }

    static constexpr int kRosyStaghorn = 2;
    static constexpr int kRoyalSeaFan = 8;

    /// A player who has bought a land from the shop and put a stone table on it, with one sea grass in the middle of
    /// its deck, and bought the first island up to its royal sea fan.
    void putATableBesideTheIsland() {
        becomeRich();
        open(kDecor);
        buyShopLand();
        preview(kStoneTable);
        placePreview();
        buyIslandUpTo(kRoyalSeaFan - 1);
        const MapEntity& deck = *table().MapEntity();
        ornaments().CreateOrnamentTest(kSeaGrass, cellNearest(deck, table().node().position()), OrnamentUserType::Sale);
    }

public:
    // The tanks where a table's deck is the only room left.
    /// A table beside the island, and every cell of both lands filled with sea grass: the rest of the deck, on the
    /// other land, is the only room left.
    void fillBothLandsBesideATable() {
        putATableBesideTheIsland();
        fill(land());
        fill(shopLand());
    }
    /// The same, but with red feather weed wherever it fits before the sea grass, from the middle of each land out. A
    /// weed finds no room on the deck around the sea grass there, and a weed stands in every spot of a weeping sea
    /// willow on the lands, so only the deck can be freed for one.
    void fillBothLandsWithWeedsBesideATable() {
        putATableBesideTheIsland();
        for (const LandEntity* each : {&land(), &shopLand()}) {
            plantWeeds(*each, each->node().position());
            fill(*each);
        }
    }

    // The ways to each note that the editor shows over a preview that fits nowhere.
    void landmarkOnAFullIsland() {
        fillTheIslandButForItsLandmark();
        tap(landmark(), 1.5F);
    }
    void landmarkInAFullTank() {
        fillTheIslandButForItsLandmark();
        fill(shopLand());
        tap(landmark(), 1.5F);
    }
    /// A player who has bought only a land from the shop, and filled all but every third cell of it with sea grass,
    /// finds no room for a stone table, but the sea grass can step into the gaps.
    void stoneTableAmongGaps() {
        becomeRich();
        open(kDecor);
        buyShopLand();
        fill(*FishTankMgr::getInst().LandController().CurLandEntityLst().front(), 3);
        preview(kStoneTable);
        play("wait 1");
    }
    /// A player who has bought a land from the shop and filled it with sea grass around an organ pipe coral, which
    /// they then sold, and bought the first island's land and filled it with red feather weed, each as near as it fits
    /// to a cell left of the middle, and with sea grass in the gaps. The island's first decoration, a rosy staghorn,
    /// fits only where the coral stood, as it has the coral's footprint. No spot on the island can be freed for it: in
    /// each stands a weed, which fits nowhere else. From here the weeds leave no gap of its shape for the sea grass
    /// alone, which could step into the coral's place; from most other cells they do. So its spot in the layout cannot
    /// be taken either.
    void staghornOnAnIslandOfWeeds() {
        becomeRich();
        open(kDecor);
        buyShopLand();
        buyIslandUpTo(1);
        OrnamentPosItem& middle = cellNearest(*shopLand().MapEntity(), shopLand().node().position());
        ornaments().CreateOrnamentTest(kOrganPipeCoral, middle, OrnamentUserType::Sale);
        fill(shopLand());
        // As selling it does.
        ornaments().SelectOrnamentEntity(&pieceOn(shopLand(), kOrganPipeCoral), false);
        ornaments().DestoryCurOrnamentEntity(false);
        plantWeeds(land(), land().node().transformPoint(Vec3(-1.875F, 0, -1.0825F)));
        fill(land());
        tap(slot(kRosyStaghorn), 1.5F);
    }
    /// As the treasure box hands a rarity over, where no land has room for it.
    void prizeInAFullTank() {
        fillTheIslandButForItsLandmark();
        fill(shopLand());
        ASSERT_TRUE(ornaments().CreateOrnamentEntity(kStoneTable, OrnamentUserType::TreasureSale));
        UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
        play("wait 1");
    }
};

class FullIsland : public RoomJourney {
protected:
    FullIsland() { fillTheIslandButForItsLandmark(); }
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
    const std::map<std::int64_t, Place> left = places();
    EXPECT_EQ(left.size(), owned + 1);

    play("restart\nenter\nwait 1");
    play(fmt::format("expect ornaments == {0}\nexpect ornamentsShown == {0}", owned + 1));
    EXPECT_EQ(places(), left);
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

/// Coral Cove full of sea grass but for its landmark, and the shop land full but for every third cell: a stone table
/// from the catalogue fits nowhere, but the sea grass can step into the gaps.
class FullTank : public FullIsland {
protected:
    FullTank() { fill(shopLand(), 3); }

    /// As a double tap on the cell nearest its middle puts it.
    static void putOn(const LandEntity& on, OrnamentEntity& preview) {
        preview.node().setPosition(cellNearest(*on.MapEntity(), on.node().position()).node().position());
    }
};

// The plan is made from the land nearest where the table stands when Make room is pressed, not where it opened, on
// the Cove, and works from any.
TEST_F(FullTank, MakesRoomForATableFromTheCatalogueWhereverItIsPutFirst) {
    for (LandEntity* first : {&shopLand(), &land()}) {
        SCOPED_TRACE(first == &land() ? "on the Cove" : "on the shop land");
        preview(kStoneTable);
        play(fmt::format("wait 1\nshown {}", kMakeRoom));
        EXPECT_EQ(note(), localised(95015));
        OrnamentEntity& table = *ornaments().CurOranmentEntity();
        putOn(*first, table);
        play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
        EXPECT_TRUE(mayConfirm());
        EXPECT_EQ(standsOn(table), first);
        tap("EditorPanel/bg/Btn_Destroy", 1);
    }
}

// Nothing was kept, so nothing changes: whether the table is put back, closed, left by a quit, or confirmed without
// the coins for it, each piece that Make room moved stands where it stood, and its record says so, then and after a
// restart.
TEST_F(FullTank, PutsBackWhatMakeRoomMovedWhereTheTableIsNotKept) {
    const std::map<std::int64_t, Place> before = places();
    const std::size_t owned = state("ornaments");
    struct Leave {
        const char* script;
        bool isPenniless = false;
    };
    for (const Leave& leave :
         {Leave{"tap EditorPanel/bg/Btn_Destroy\nwait 1"}, Leave{"tap EditorPanel/bg/Btn_Close\nwait 1"},
          Leave{"restart\nenter\nwait 1"}, Leave{"tap EditorPanel/bg/Btn_True\nwait 1", true}}) {
        SCOPED_TRACE(leave.script);
        preview(kStoneTable);
        putOn(land(), *ornaments().CurOranmentEntity());
        play(fmt::format("wait 1\ntap {}\nwait 0.5", kMakeRoom));
        ASSERT_TRUE(mayConfirm());
        EXPECT_NE(places(), before) << "Make room moves sea grass";
        if (leave.isPenniless)
            data().curUserEarning = 0;
        play(leave.script);
        EXPECT_EQ(places(), before);
        play(fmt::format("expect ornaments == {}", owned));
    }
    play("restart\nenter\nwait 1");
    EXPECT_EQ(places(), before);
}

// The confirm keeps what Make room moved: a quit while the table's show still runs, before the editor is left, finds
// each piece at the next start where it was left.
TEST_F(FullTank, KeepsWhatMakeRoomMovedFromTheConfirmOn) {
    const std::map<std::int64_t, Place> before = places();
    preview(kStoneTable);
    putOn(land(), *ornaments().CurOranmentEntity());
    play(fmt::format("wait 1\ntap {}\nwait 0.5\ntap EditorPanel/bg/Btn_True\nwait 0.5", kMakeRoom));
    const std::map<std::int64_t, Place> left = places();
    ASSERT_EQ(left.size(), before.size() + 1) << "the table is placed";
    play("expect editorMode == true\nrestart\nenter\nwait 1");
    EXPECT_EQ(places(), left);
}

// Where the sea grass on the island can step into the shop land's gaps, every spot of the island's own piece is tried
// until one is found, though hundreds with fewer in the way come first: a grotto holds its spot in the layout.
TEST_F(RoomJourney, MakesRoomForTheIslandsOwnPieceWhereverTheWayLies) {
    constexpr int kStarfishFriends = 6;
    constexpr int kReefGrotto = 31010;
    becomeRich();
    open(kDecor);
    buyShopLand();
    buyIslandUpTo(kStarfishFriends - 1);
    tap(slot(kStarfishFriends), 1.5F);
    const Vec3 itsSpot = ornaments().CurOranmentEntity()->node().position();
    tap("EditorPanel/bg/Btn_Destroy", 1);
    ornaments().CreateOrnamentTest(kReefGrotto, *land().MapEntity()->getOrnamentPosItem(itsSpot),
                                   OrnamentUserType::Sale);
    fill(land(), 2);
    fill(shopLand(), 3);

    tap(inTabs("Left/Go_LeftItemGroup"), 1);
    tap(slot(kStarfishFriends), 1.5F);
    play(fmt::format("shown {}", kMakeRoom));
    EXPECT_EQ(note(), localised(95013));
    play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
    EXPECT_TRUE(mayConfirm());
    EXPECT_EQ(standsOn(*ornaments().CurOranmentEntity()), &land());
}

TEST_F(RoomJourney, MakesRoomInTheTankForALargeDecorationFromTheCatalogue) {
    stoneTableAmongGaps();
    play(fmt::format("shown {}\nshown {}\ntidy", kNote, kMakeRoom));
    EXPECT_EQ(note(), localised(95015));
    EXPECT_FALSE(mayConfirm());
    play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
    EXPECT_TRUE(mayConfirm());
}

/// A player who has bought the first island's land and six of its own decorations, and put a stone table on it.
class IslandWithATable : public RoomJourney {
protected:
    IslandWithATable() {
        becomeRich();
        open(kIslands);
        buyIslandUpTo(kRoyalSeaFan - 1);
        preview(kStoneTable);
        // Where a drag would take it: on the far side of the island from the fan's spot, which stays open.
        OrnamentEntity& preview = *ornaments().CurOranmentEntity();
        const Vec3 middle = land().node().position();
        preview.moveInto(preview.findRoom(*land().MapEntity(), 2.0F * middle - fanSpot()).value());
        placePreview();
        table = &pieceOn(land(), kStoneTable);
    }

    void previewSeaGrapes() {
        tap(inTabs("Left/Go_LeftItemShop"));
        tap(inTabs("Scrolls/Shop/Up/Plants"));
        tap(ornamentCard(kSeaGrapes, "Btn_Buy"), 1.5F);
    }

    OrnamentEntity* table = nullptr;
};

// Where sea grass fills every cell of the land, the deck is the only room left. The editor starts what is bought there
// as it would take it there by hand, ready to confirm, whether it is from the catalogue or the island's own.
TEST_F(IslandWithATable, StartsWhatIsBoughtOnItsDeck) {
    fill(land());
    previewSeaGrapes();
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

// A deck is tried only where a land's cells have no room: the island's own starts at its open spot in the layout, and
// one from the catalogue on the cells of another land, rather than on the deck of the table.
TEST_F(IslandWithATable, StartsWhatIsBoughtOnTheCellsOfALandBeforeADeck) {
    tap(slot(kRoyalSeaFan), 1.5F);
    const OrnamentEntity& fan = *ornaments().CurOranmentEntity();
    EXPECT_EQ(standsOn(fan), &land());
    EXPECT_LT(glm::distance(fan.node().position(), fanSpot()), 0.01F);
    EXPECT_TRUE(mayConfirm());
    tap("EditorPanel/bg/Btn_Destroy", 1);

    buyShopLand();
    fill(land());
    // The island is the land nearest the view, where a new decoration starts if it can.
    FishTankMgr::getInst().CameraController().setCameraFollow2(land().node().position(), 10);
    play("wait 2.5");
    previewSeaGrapes();
    EXPECT_EQ(standsOn(*ornaments().CurOranmentEntity()), &shopLand());
}

// The island's own staghorn has no room on its island, and nothing there can be moved aside, but it fits where the
// coral stood on the other land. The note says so, without a button, and is there only while the staghorn cannot
// stay where it stands.
TEST_F(RoomJourney, TellsOfAnotherLandForAnIslandsOwnAndGoesWhileItStandsThere) {
    staghornOnAnIslandOfWeeds();
    play(fmt::format("shown {}\ntidy", kNote));
    EXPECT_EQ(note(), localised(95017));
    EXPECT_FALSE(isShown(kMakeRoom));
    EXPECT_FALSE(mayConfirm());

    OrnamentEntity& staghorn = *ornaments().CurOranmentEntity();
    const Vec3 start = staghorn.node().position();
    const Quat facing = staghorn.node().rotation();
    const auto room = RoomMaker::roomOn(staghorn, shopLand(), shopLand().node().position());
    ASSERT_TRUE(room);
    // Where a drag or a turn would take it.
    for (const bool toTheOtherLand : {true, false, true}) {
        if (toTheOtherLand) {
            staghorn.moveInto(*room);
        } else {
            staghorn.node().setPosition(start);
            staghorn.node().setRotation(facing);
        }
        play("wait 0.2");
        EXPECT_EQ(isShown(kNote), !toTheOtherLand);
        EXPECT_EQ(mayConfirm(), toTheOtherLand);
    }
    placePreview();
    EXPECT_EQ(staghorn.support(), &shopLand());
    EXPECT_EQ(staghorn.CurUserOrnamentInfo()->uniqueLandID, shopLand().uniqueID());
}

/// Ways to Make room where the deck of a stone table is the only room left in the tank.
struct DeckCase {
    const char* what;
    void (RoomJourney::*tank)();
    /// The weeping sea willow, from the catalogue or the box; without one, the island's own royal sea fan.
    std::optional<OrnamentUserType> willow;
    int note;
    /// Where the waiting piece goes: onto the deck, else onto a land's own cells.
    bool isOnTheDeck;
    /// The pieces that Make room moves onto the deck or on it.
    std::ptrdiff_t movedOnTheDeck;
};
const DeckCase kDeckCases[]{
    // The fan's spot on the island is full of sea grass, which steps onto the deck.
    {"the island's own", &RoomJourney::fillBothLandsBesideATable, std::nullopt, 95013, false, 5},
    // A spot on a land's cells comes before the deck: the sea grass there steps onto the deck.
    {"a plant from the catalogue", &RoomJourney::fillBothLandsBesideATable, OrnamentUserType::Sale, 95015, false, 13},
    {"a plant from the box", &RoomJourney::fillBothLandsBesideATable, OrnamentUserType::TreasureSale, 95015, false, 13},
    // Where weeds are in the way of every spot on the lands, the willow takes the deck, and the sea grass in its
    // middle steps to the rim.
    {"a plant from the catalogue among weeds", &RoomJourney::fillBothLandsWithWeedsBesideATable, OrnamentUserType::Sale,
     95015, true, 1},
    {"a plant from the box among weeds", &RoomJourney::fillBothLandsWithWeedsBesideATable,
     OrnamentUserType::TreasureSale, 95015, true, 1},
};

void PrintTo(const DeckCase& c, std::ostream* out) {
    *out << c.what;
}

class DeckRoom : public RoomJourney, public testing::WithParamInterface<DeckCase> {};
INSTANTIATE_TEST_SUITE_P(Ways, DeckRoom, testing::ValuesIn(kDeckCases));

// The plan counts a deck as room, both for the waiting piece and for those that step aside, a land's own cells first.
// Make room puts the waiting piece where it can be confirmed, and Put back puts every piece that it moved back where
// it stood, as its record still says.
TEST_P(DeckRoom, MakesRoomThroughTheDeckOfATableAndPutsBackEveryMove) {
    const DeckCase& c = GetParam();
    (this->*c.tank)();
    const std::map<std::int64_t, Place> before = places();
    if (c.willow) {
        ASSERT_TRUE(ornaments().CreateOrnamentEntity(kWeepingSeaWillow, *c.willow));
        UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
    } else {
        tap(slot(kRoyalSeaFan));
    }
    play(fmt::format("wait 1.5\nshown {}", kMakeRoom));
    EXPECT_EQ(note(), localised(c.note));

    play(fmt::format("tap {}\nwait 0.5\nhidden {}", kMakeRoom, kNote));
    EXPECT_TRUE(mayConfirm());
    const OrnamentEntity& waiting = *ornaments().CurOranmentEntity();
    const EntityBase* on = standsOn(waiting);
    if (c.isOnTheDeck)
        EXPECT_EQ(on, &table());
    else if (c.willow)
        EXPECT_TRUE(on == &land() || on == &shopLand());
    else
        EXPECT_EQ(on, &land()) << "the island's own stays on its island";
    const std::map<std::int64_t, Place> moved = places();
    const auto hasMoved = [&](const OrnamentEntity* piece) {
        return piece != &waiting && !(moved.at(piece->uniqueID()) == before.at(piece->uniqueID()));
    };
    EXPECT_EQ(std::ranges::count_if(table().riders(), hasMoved), c.movedOnTheDeck);

    tap("EditorPanel/bg/Btn_Destroy", 1);
    EXPECT_EQ(places(), before);
}

/// The ways to each no-room note, and the note that each shows.
struct NoteCase {
    const char* what;
    void (RoomJourney::*reach)();
    int note;
};
const NoteCase kNoteCases[]{
    {"the landmark on a full island", &RoomJourney::landmarkOnAFullIsland, 95013},
    {"a stone table among gaps", &RoomJourney::stoneTableAmongGaps, 95015},
    {"the landmark in a full tank", &RoomJourney::landmarkInAFullTank, 95016},
    {"an island's own that fits only on another land", &RoomJourney::staghornOnAnIslandOfWeeds, 95017},
    {"a prize from the treasure box in a full tank", &RoomJourney::prizeInAFullTank, 95018},
};

void PrintTo(const NoteCase& c, std::ostream* out) {
    *out << c.what;
}

/// On each profile, whose screens differ in shape.
class NoRoomNote : public RoomJourney, public testing::WithParamInterface<std::tuple<NoteCase, const char*>> {
protected:
    NoRoomNote() : RoomJourney(fmt::format("--profile {}", profile())) {}

    static const NoteCase& way() { return std::get<0>(GetParam()); }
    static const char* profile() { return std::get<1>(GetParam()); }
    /// Into the shots of the journeys, for a look at how it wraps.
    void shot(int language) {
        const Path folder = platform().assetFolder().parent_path() / "shots";
        platform().files().makeFolder(folder);
        play(fmt::format("shot {}",
                         (folder / fmt::format("no-room-{}-{}-{}.png", way().note, language, profile())).string()));
    }
    /// The names that a text puts in quotes, as they read on a button.
    static std::vector<std::string> quoted(const std::string& text) {
        constexpr std::string_view kOpen = "“";
        constexpr std::string_view kClose = "”";
        std::vector<std::string> names;
        for (std::size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at + 1)) {
            const std::size_t end = text.find(kClose, at);
            if (end != std::string::npos)
                names.push_back(asOnAButton(text.substr(at + kOpen.size(), end - at - kOpen.size())));
        }
        return names;
    }
    /// A note keeps a name of two words on one line, which a button has no need to.
    static std::string asOnAButton(std::string name) {
        constexpr std::string_view kNoBreakSpace = "\u00A0";
        for (std::size_t at = name.find(kNoBreakSpace); at != std::string::npos; at = name.find(kNoBreakSpace))
            name.replace(at, kNoBreakSpace.size(), " ");
        return name;
    }
    /// What the shown buttons of the editor read.
    std::vector<std::string> buttonNames() {
        std::vector<std::string> names;
        Node& panel = UIViewMgr::getInst().getView<EditorPanel>(ViewName::EditorPanel)->node();
        for (const Button* button : panel.getAllInChildren<Button>())
            if (const std::string path = pathOf(button->node());
                isShown(path) && button->node().getInChildren<Text>() != nullptr)
                names.push_back(asOnAButton(text(path)));
        return names;
    }
};
INSTANTIATE_TEST_SUITE_P(Ways, NoRoomNote,
                         testing::Combine(testing::ValuesIn(kNoteCases), testing::Values("desktop", "phone")));

// Where a note asks for a press, it calls the button by the name that the button shows, in each language; and each
// note says something of its own.
TEST_P(NoRoomNote, CallsEachButtonByTheNameOnItAndSaysItsOwn) {
    (this->*way().reach)();
    play(fmt::format("shown {}\ntidy", kNote));
    for (const int language : {LanguageMgr::kChinese, LanguageMgr::kEnglish}) {
        SCOPED_TRACE(fmt::format("{} in language {}", way().what, language));
        play(fmt::format("language {}\nwait 0.2\ntidy", language));
        shot(language);
        const std::string said = note();
        EXPECT_EQ(said, localised(way().note));
        for (const NoteCase& other : kNoteCases) {
            if (other.note != way().note) {
                EXPECT_NE(said, localised(other.note)) << "the note of " << other.what;
            }
        }
        const std::vector<std::string> names = buttonNames();
        EXPECT_THAT(quoted(said), testing::Not(testing::IsEmpty()));
        for (const std::string& name : quoted(said))
            EXPECT_THAT(names, testing::Contains(name)) << said;
    }
}

} // namespace
} // namespace tess
