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
#include "world/placement/RoomMaker.h"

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

    /// A player who has bought a land from the shop and put a stone table on it, bought the first island up to its
    /// royal sea fan, and filled every cell of both lands with sea grass: the table's deck, on the other land, is the
    /// only room left for the fan, and the sea grass has nowhere to go.
    void fillBothLandsBesideATable() {
        becomeRich();
        open(kDecor);
        buyShopLand();
        preview(kStoneTable);
        placePreview();
        buyIslandUpTo(kRoyalSeaFan - 1);
        fill(land());
        fill(shopLand());
    }

    static constexpr int kRoyalSeaFan = 8;

public:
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
    void seaFanBesideATableElsewhere() {
        fillBothLandsBesideATable();
        tap(slot(kRoyalSeaFan), 1.5F);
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

class FullIsland : public RoomJourney {
protected:
    FullIsland() { fillTheIslandButForItsLandmark(); }

    static std::map<std::int64_t, Place> places() {
        std::map<std::int64_t, Place> found;
        for (const Handle<LandEntity>& land : FishTankMgr::getInst().LandController().CurLandEntityLst())
            for (const OrnamentEntity* ornament : land->node().getAllInChildren<OrnamentEntity>()) {
                const UserOrnamentInfo& record = *ornament->CurUserOrnamentInfo();
                found[ornament->uniqueID()] = {ornament->node().position(), record.localPosition, record.uniqueLandID};
            }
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
        const auto& cells = on.MapEntity()->cells();
        const Vec3 middle = on.node().position();
        preview.node().setPosition(
            (*std::ranges::min_element(
                 cells, {}, [&](const auto& cell) { return glm::distance(cell->node().position(), middle); }))
                ->node()
                .position());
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
        const std::vector<OrnamentEntity*> all = land().node().getAllInChildren<OrnamentEntity>();
        table = *std::ranges::find(all, kStoneTable,
                                   [](const auto* piece) { return piece->CurUserOrnamentInfo()->row().id; });
    }

    /// Where the layout of the island puts the royal sea fan.
    static Vec3 fanSpot() {
        const int id = group(0).curOrnamentGroupInfo->OrnamentIdLst.at(kRoyalSeaFan - 2);
        const SharedList<UserOrnamentInfo> layout =
            UserOrnamentGroupEditorData::load(group(0).curOrnamentGroupInfo->editorDataId).value().userOrnamentInfoLst;
        const auto entry = std::ranges::find(layout, id, [](const auto& each) { return each->row().id; });
        return land().node().transformPoint(ConvertUtils::StringToVector3((*entry)->localPosition));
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

// The island's own fan has no room on its island, and the sea grass there has nowhere to go, but the fan fits on the
// table on the other land. The note says so, without a button, and is there only while the fan cannot stay where it
// stands.
TEST_F(RoomJourney, TellsOfAnotherLandForAnIslandsOwnAndGoesWhileItStandsThere) {
    seaFanBesideATableElsewhere();
    play(fmt::format("shown {}\ntidy", kNote));
    EXPECT_EQ(note(), localised(95017));
    EXPECT_FALSE(isShown(kMakeRoom));
    EXPECT_FALSE(mayConfirm());

    OrnamentEntity& fan = *ornaments().CurOranmentEntity();
    const Vec3 start = fan.node().position();
    const Quat facing = fan.node().rotation();
    const std::vector<OrnamentEntity*> onShopLand = shopLand().node().getAllInChildren<OrnamentEntity>();
    const OrnamentEntity* table = *std::ranges::find(
        onShopLand, kStoneTable, [](const auto* piece) { return piece->CurUserOrnamentInfo()->row().id; });
    const auto room = RoomMaker::roomOn(fan, shopLand(), table->node().position());
    ASSERT_TRUE(room);
    // Where a drag or a turn would take it.
    for (const bool toTheDeck : {true, false, true}) {
        if (toTheDeck) {
            fan.moveInto(*room);
        } else {
            fan.node().setPosition(start);
            fan.node().setRotation(facing);
        }
        play("wait 0.2");
        EXPECT_EQ(isShown(kNote), !toTheDeck);
        EXPECT_EQ(mayConfirm(), toTheDeck);
    }
    placePreview();
    EXPECT_EQ(fan.support(), table);
    EXPECT_EQ(fan.CurUserOrnamentInfo()->uniqueLandID, table->uniqueID());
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
    {"an island's own that fits only on a deck elsewhere", &RoomJourney::seaFanBesideATableElsewhere, 95017},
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
