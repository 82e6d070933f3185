#include "economy/UserOrnamentGroupEditorData.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/ConvertUtils.h"
#include "support/TestWorld.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosTrigger.h"
#include "world/placement/RoomMaker.h"
#include "world/placement/TransformText.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <random>
#include <span>
#include <unordered_map>
#include <unordered_set>

// Every island can be finished, whatever the player did with its earlier decorations. They are bought one by one, in
// many orders, and each goes to a spot of the player's choosing where the editor accepts it. When its turn comes, each
// must start where the editor accepts it, which is its spot in the layout or the nearest room that the game finds, or
// else be put there by "Make room". The checks are the editor's own: the rays of the footprint, and the cells that the
// placed decorations hold.
namespace tess {
namespace {

/// Each seed gives every island its own orders and spots. TESS_ROOM_SEEDS asks for more seeds than these.
constexpr int kSeeds = 3;
constexpr int kOrdersPerPlayer = 30;
/// The even and the catalogue-first players take longer over each decoration.
constexpr int kOrdersPerSlowPlayer = 10;
/// Spots that a player tries, at most, for one that fits; and how many of those the spreading player weighs.
constexpr int kTries = 80;
constexpr int kChoices = 6;
constexpr std::array kHeadings{0.0F, 60.0F, 120.0F, 180.0F, 240.0F, 300.0F};
const Vec3 kPutAway{0, -50, 0};
/// A decoration of one cell from the catalogue.
constexpr int kSeaGrass = 11001;
/// A land of the shop, where the catalogue's decorations may go.
constexpr int kSpareLand = 101;

/// How a player chooses among the spots where a decoration fits.
enum class Player {
    /// Anywhere at all.
    Anywhere,
    /// As far as it can from those already there, which leaves gaps between them all over the island.
    Spreading,
    /// Into the middle of the widest free part of the island, as one who wants a tidy, balanced island does.
    Even,
    /// Fills the land with small decorations from the catalogue first, and confirms the island's where they start.
    CatalogueFirst,
};
constexpr std::array kPlayers{Player::Anywhere, Player::Spreading, Player::Even, Player::CatalogueFirst};
/// The catalogue decorations put down first: one for so many cells of the land.
constexpr int kCellsPerCatalogueDecoration = 6;
/// From a cell to each of its neighbours.
constexpr float kColumn = 1.5F * MapEntity::kCellSize;
constexpr float kHalfRow = 0.8660254F * MapEntity::kCellSize;
constexpr std::array kNeighbours{Vec3(0, 0, 2 * kHalfRow),    Vec3(0, 0, -2 * kHalfRow),
                                 Vec3(kColumn, 0, kHalfRow),  Vec3(kColumn, 0, -kHalfRow),
                                 Vec3(-kColumn, 0, kHalfRow), Vec3(-kColumn, 0, -kHalfRow)};

Node& build(const std::string& path) {
    Node* node = instantiate(path);
    if (node == nullptr)
        throw std::runtime_error(path + " cannot be built");
    return *node;
}

/// A land of a group, with its cells shown as in the editor, where rays find them.
LandEntity& buildLand(int id) {
    const Shared<LandInfo> row = ResourcesMgr::getInst().getLandInfo(id);
    auto& land = build("Prefabs/FT_Land/" + row->prefabPath).require<LandEntity>();
    land.Init(std::make_shared<UserLandInfo>(row, LandUserType::PackageSale));
    land.onActiveMap(true);
    return land;
}

OrnamentEntity& buildOrnament(int id, OrnamentUserType type = OrnamentUserType::PackageSale) {
    constexpr std::array kFolders{"", "Plant", "Stone", "Rock", "Treasures", "Special", "Group"};
    const Shared<OrnamentInfo> row = ResourcesMgr::getInst().getOrnamentInfo(id);
    auto& ornament = build(fmt::format("Prefabs/FT_Ornament/{}/Or_Entity_{}", kFolders.at(row->ornamentType), id))
                         .require<OrnamentEntity>();
    ornament.Init(std::make_shared<UserOrnamentInfo>(row, type), false);
    return ornament;
}

/// A trigger of sea grass that stands nowhere: a cell that it holds is taken by something elsewhere.
Handle<OrnamentPosTrigger> heldElsewhere() {
    return buildOrnament(kSeaGrass, OrnamentUserType::Sale).node().getInChildren<OrnamentPosTrigger>();
}

bool fits(OrnamentEntity& ornament) {
    ornament.refreshTriggerRayCheck();
    const bool fits = ornament.IsTruePos();
    ornament.releaseCells();
    return fits;
}

/// The small decorations of the catalogue.
std::vector<int> smallCatalogueDecorations() {
    std::vector<int> ids;
    for (const OrnamentInfo& row : ResourcesMgr::getInst().ornamentData.rows())
        if (row.ornamentType < 6 && row.OrnamentSizeType() == OrnamentSizeType::Small)
            ids.push_back(row.id);
    return ids;
}

std::string_view nameOf(Player player) {
    constexpr std::array kNames{"anywhere", "spreading", "even", "catalogue first"};
    return kNames.at(static_cast<std::size_t>(player));
}

/// One island's land and decorations, built once and furnished again and again, with as many small decorations from
/// the catalogue as its land is wide for one who puts those down first.
class Island {
public:
    Island(const OrnamentGroupInfo& group, const std::vector<int>& smallOnes)
        : id(group.id), land(&buildLand(group.LandId)) {
        const auto layout = UserOrnamentGroupEditorData::load(group.editorDataId);
        if (!layout)
            throw std::runtime_error(fmt::format("island {} has no layout", id));
        for (const Shared<UserOrnamentInfo>& entry : layout->userOrnamentInfoLst) {
            pieces.push_back({&buildOrnament(entry->row().id), entry});
            own.insert(pieces.back().ornament->uniqueID());
        }
        spots = layout->userOrnamentInfoLst;
        const int extras = land->ornamentPosItemLstCount() / kCellsPerCatalogueDecoration;
        for (int extra = 0; extra < extras; ++extra)
            catalogue.push_back(&buildOrnament(smallOnes.at(extra % smallOnes.size()), OrnamentUserType::Sale));
        for (const Handle<OrnamentPosItem>& cell : map().cells())
            if (std::ranges::any_of(kNeighbours, [&](Vec3 step) { return !neighbour(*cell, step); }))
                rim.insert(cell.get());
    }

    // Nothing of an island is left for the rays of the next, whose land stands in the same place.
    ~Island() {
        clear();
        for (const Piece& piece : pieces)
            piece.ornament->node().destroyNow();
        for (OrnamentEntity* extra : catalogue)
            extra->node().destroyNow();
        land->node().destroyNow();
    }
    Island(const Island&) = delete;
    Island& operator=(const Island&) = delete;

    int pieceCount() const { return static_cast<int>(pieces.size()); }
    /// The decoration that takes the most cells.
    int largest() const {
        return static_cast<int>(std::ranges::max_element(pieces, {}, &Piece::footprint) - pieces.begin());
    }

    /// Buys and places every decoration in an order. Empty if each found room, else where it ended.
    std::string furnish(const std::vector<int>& order, Player player, std::mt19937& random) {
        clear();
        if (player == Player::CatalogueFirst)
            putDownCatalogue(random);
        for (std::size_t placed = 0; placed < order.size(); ++placed) {
            const Piece& piece = pieces.at(order[placed]);
            OrnamentEntity& ornament = *piece.ornament;
            if (!startsWhereItFits(piece)) {
                if (RoomMaker::hasRoom(ornament, *land))
                    return fmt::format("island {}: {} fits, but not where it starts", id, piece.ornamentId());
                if (!makesRoom(piece))
                    return deadEnd(order, placed, player);
            }
            const Vec3 start = ornament.node().position();
            const Quat facing = ornament.node().rotation();
            // One who finds no other spot confirms it where it started.
            if (player != Player::CatalogueFirst && !choose(ornament, player, random)) {
                ornament.node().setPosition(start);
                ornament.node().setRotation(facing);
            }
            ornament.settleOn(*land, true);
        }
        return {};
    }

    const int id;

private:
    LandEntity* const land;

    struct Piece {
        OrnamentEntity* ornament;
        Shared<UserOrnamentInfo> layoutEntry;

        std::size_t footprint() const { return ornament->node().getAllInChildren<OrnamentPosTrigger>().size(); }
        int ornamentId() const { return layoutEntry->row().id; }
    };

    const MapEntity& map() const { return *land->MapEntity(); }

    OrnamentPosItem* neighbour(const OrnamentPosItem& cell, Vec3 step) const {
        return map().getOrnamentPosItem(cell.node().position() + step);
    }

    void clear() const {
        std::vector<OrnamentEntity*> all = catalogue;
        for (const Piece& piece : pieces)
            all.push_back(piece.ornament);
        for (OrnamentEntity* ornament : all) {
            ornament->releaseCells();
            ornament->node().setParent(nullptr);
            ornament->node().setPosition(kPutAway);
        }
    }

    /// Each where it fits, at random. One that finds no room stays out of the way.
    void putDownCatalogue(std::mt19937& random) const {
        for (OrnamentEntity* extra : catalogue) {
            extra->node().setParent(&land->node());
            if (choose(*extra, Player::Anywhere, random))
                extra->settleOn(*land, true);
            else
                extra->node().setParent(nullptr);
        }
    }

    /// As a new preview of the group does: at its spot in the layout, or in the nearest room for it.
    bool startsWhereItFits(const Piece& piece) const {
        OrnamentEntity& ornament = *piece.ornament;
        ornament.node().setParent(&land->node());
        ornament.takePose(*piece.layoutEntry);
        const auto room = RoomMaker::roomOn(ornament, *land, ornament.node().position());
        if (room)
            ornament.moveInto(*room);
        return room && fits(ornament);
    }

    /// As the editor's "Make room" does, with no other land to send the catalogue's decorations to. Each piece that it
    /// moves must hold its cells where it goes, and have that written into its record.
    bool makesRoom(const Piece& piece) const {
        std::vector<std::pair<OrnamentEntity*, Vec3>> before;
        for (OrnamentEntity* placed : land->riders())
            if (placed != piece.ornament)
                before.emplace_back(placed, placed->node().position());
        const std::optional<RoomMaker::Moves> moves =
            RoomMaker(*piece.ornament, {{.land = land, .layout = spots, .own = own}}, land, piece.layoutEntry.get())
                .makeRoom();
        if (!moves)
            return false;
        moves->keep();
        const auto standsWhereItsRecordSays = [](OrnamentEntity& ornament) {
            return ornament.IsTruePos() &&
                   ornament.CurUserOrnamentInfo()->localPosition == transformText(ornament.node().localPosition());
        };
        return fits(*piece.ornament) && std::ranges::all_of(before, [&](const auto& placed) {
                   return placed.first->node().position() == placed.second || standsWhereItsRecordSays(*placed.first);
               });
    }

    /// Puts the ornament on a spot of the player's choosing, at any heading, where it fits. False where it finds none.
    bool choose(OrnamentEntity& ornament, Player player, std::mt19937& random) const {
        if (player == Player::Even)
            return chooseTheWidestGap(ornament, random);
        std::vector<Vec3> placed;
        for (const OrnamentEntity* other : land->riders())
            if (other != &ornament)
                placed.push_back(other->node().position());
        const auto& cells = map().cells();
        std::uniform_int_distribution<std::size_t> anyCell(0, cells.size() - 1);
        std::uniform_int_distribution<std::size_t> anyHeading(0, kHeadings.size() - 1);
        const auto clearance = [&placed](Vec3 spot) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vec3& other : placed)
                nearest = std::min(nearest, glm::distance(spot, other));
            return nearest;
        };

        struct Choice {
            Vec3 spot;
            float heading;
        };
        std::optional<Choice> best;
        const int wanted = player == Player::Spreading ? kChoices : 1;
        for (int tries = 0, found = 0; tries < kTries && found < wanted; ++tries) {
            const Choice choice{cells[anyCell(random)]->node().position(), kHeadings.at(anyHeading(random))};
            turnTo(ornament, choice.spot, choice.heading);
            if (!fits(ornament))
                continue;
            ++found;
            if (!best || clearance(choice.spot) > clearance(best->spot))
                best = choice;
        }
        if (best)
            turnTo(ornament, best->spot, best->heading);
        return best.has_value();
    }

    /// The cells farthest from anything placed and from the rim first, in steps from cell to cell; of those equally
    /// far, any. At the first where it fits, at any heading.
    bool chooseTheWidestGap(OrnamentEntity& ornament, std::mt19937& random) const {
        std::unordered_map<const OrnamentPosItem*, int> steps;
        std::deque<const OrnamentPosItem*> reached;
        for (const bool isTaken : {true, false})
            for (const Handle<OrnamentPosItem>& cell : map().cells())
                if (isTaken ? !cell->isFree() : rim.contains(cell.get()) && cell->isFree()) {
                    steps.emplace(cell.get(), isTaken ? 0 : 1);
                    reached.push_back(cell.get());
                }
        for (; !reached.empty(); reached.pop_front())
            for (const Vec3& step : kNeighbours)
                if (const OrnamentPosItem* next = neighbour(*reached.front(), step))
                    if (steps.try_emplace(next, steps.at(reached.front()) + 1).second)
                        reached.push_back(next);

        std::vector<const OrnamentPosItem*> cells;
        for (const Handle<OrnamentPosItem>& cell : map().cells())
            if (cell->isFree())
                cells.push_back(cell.get());
        std::ranges::shuffle(cells, random);
        std::ranges::stable_sort(cells, std::greater(), [&steps](const auto* cell) { return steps.at(cell); });
        for (const OrnamentPosItem* cell : cells)
            for (const float heading : kHeadings) {
                const Vec3 spot = cell->node().position();
                const std::vector<OrnamentPosItem*> under = ornament.cellsUnder(map(), spot, angleAxis(heading, kUp));
                if (under.empty() || !std::ranges::all_of(under, &OrnamentPosItem::isFree))
                    continue;
                turnTo(ornament, spot, heading);
                if (fits(ornament))
                    return true;
            }
        return false;
    }

    static void turnTo(OrnamentEntity& ornament, Vec3 spot, float heading) {
        ornament.node().setPosition(spot);
        ornament.node().setRotation(angleAxis(heading, kUp));
    }

    std::string deadEnd(const std::vector<int>& order, std::size_t placed, Player player) const {
        std::vector<int> ids;
        for (const int index : order)
            ids.push_back(pieces.at(index).ornamentId());
        return fmt::format("island {}, {} player: no room for {} after {} of [{}]", id, nameOf(player), ids.at(placed),
                           placed, fmt::join(ids, " "));
    }

    std::vector<Piece> pieces;
    SharedList<UserOrnamentInfo> spots;
    std::unordered_set<std::int64_t> own;
    std::vector<OrnamentEntity*> catalogue;
    std::unordered_set<const OrnamentPosItem*> rim;
};

/// Dead ends over every island, player, seed and order.
std::vector<std::string> furnishEveryIsland(int seeds) {
    ResourcesMgr& tables = ResourcesMgr::getInst();
    const std::vector<int> smallOnes = smallCatalogueDecorations();
    std::vector<std::string> deadEnds;
    for (const OrnamentGroupInfo& group : tables.ornamentGroupData.rows()) {
        Island island(group, smallOnes);
        for (const Player player : kPlayers) {
            for (int seed = 1; seed <= seeds; ++seed) {
                std::mt19937 random(seed);
                const bool isSlow = player == Player::Even || player == Player::CatalogueFirst;
                for (int trial = 0; trial < (isSlow ? kOrdersPerSlowPlayer : kOrdersPerPlayer); ++trial) {
                    std::vector<int> order(island.pieceCount());
                    std::iota(order.begin(), order.end(), 0);
                    std::ranges::shuffle(order, random);
                    // Every other time the largest comes last, when there is least room for it.
                    if (trial % 2 == 0)
                        std::rotate(order.begin(), std::ranges::find(order, island.largest()) + 1, order.end());
                    if (std::string deadEnd = island.furnish(order, player, random); !deadEnd.empty())
                        deadEnds.push_back(std::move(deadEnd));
                }
            }
        }
    }
    return deadEnds;
}

TEST(Islands, CanAllBeFinishedWhereverThePlayerPutTheirEarlierDecorations) {
    const TestWorld game;
    ASSERT_TRUE(ResourcesMgr::getInst().Init());
    EXPECT_EQ(ResourcesMgr::getInst().ornamentGroupData.rows().size(), 12U);
    const char* asked = std::getenv("TESS_ROOM_SEEDS");
    EXPECT_THAT(furnishEveryIsland(asked ? std::atoi(asked) : kSeeds), testing::IsEmpty());
    EXPECT_THAT(log::problems(), testing::IsEmpty());
}

/// The cells under the footprint of an ornament that stands at a cell and faces some way.
std::vector<OrnamentPosItem*> cellsUnder(OrnamentEntity& ornament, const MapEntity& map, Vec3 spot, float heading) {
    ornament.node().setPosition(spot);
    ornament.node().setRotation(angleAxis(heading, kUp));
    std::vector<OrnamentPosItem*> cells;
    for (const OrnamentPosTrigger* trigger : ornament.node().getAllInChildren<OrnamentPosTrigger>())
        cells.push_back(map.getOrnamentPosItem(trigger->node().position()));
    ornament.node().setRotation(Quat(1, 0, 0, 0));
    return cells;
}

TEST(Islands, OfferTheNearestRoomAndTurnOnlyWhereThatIsNeeded) {
    const TestWorld game;
    ResourcesMgr& tables = ResourcesMgr::getInst();
    ASSERT_TRUE(tables.Init());
    const MapEntity& map = *buildLand(tables.ornamentGroupData.rows().front().LandId).MapEntity();
    OrnamentEntity& arch = buildOrnament(60109);
    const Handle<OrnamentPosTrigger> elsewhere = heldElsewhere();
    const auto cellAt = [&map](float x, float z) { return map.getOrnamentPosItem({x, 0, z})->node().position(); };
    const Vec3 middle = cellAt(0, 0);
    const Vec3 behind = cellAt(0, -1);
    const Vec3 before = cellAt(0, 1.5F);

    /// The footprints that are left free, where the others are taken; none for a land without anything on it.
    using Footprints = std::optional<std::vector<std::pair<Vec3, float>>>;
    struct Case {
        const char* what;
        Footprints free;
        std::optional<Vec3> room;
        float turn;
    };
    const Case cases[]{
        {"an empty land", std::nullopt, middle, 0},
        {"room only when turned", Footprints({{middle, 60}}), middle, 60},
        {"two rooms", Footprints({{before, 0}, {behind, 0}}), behind, 0},
        {"a full land", Footprints(std::in_place), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        std::unordered_set<const OrnamentPosItem*> free;
        for (const auto& [spot, heading] : c.free.value_or(Footprints::value_type()))
            for (const OrnamentPosItem* cell : cellsUnder(arch, map, spot, heading))
                free.insert(cell);
        for (const Handle<OrnamentPosItem>& cell : map.cells())
            cell->curOrnamentPosTrigger = !c.free || free.contains(cell.get()) ? nullptr : elsewhere;

        arch.node().setPosition(middle);
        const auto room = arch.findRoom(map, middle);
        ASSERT_EQ(room.has_value(), c.room.has_value()) << c.what;
        if (!room)
            continue;
        EXPECT_EQ(room->cell->node().position(), *c.room) << c.what;
        EXPECT_EQ(room->turn, c.turn) << c.what;
        arch.moveInto(*room);
        EXPECT_TRUE(fits(arch)) << c.what;
    }
}

/// The first island with its own decorations at their spots in the layout, but one of them turned on the spot of its
/// landmark, which waits. The island has no other room: the cells outside the layout are held by something elsewhere.
/// Where the spot of the one in the way is free, it steps aside there, still turned; where small decorations from the
/// catalogue fill that spot, it cannot, and the layout is taken: it faces the layout's way, and they go to another
/// land.
TEST(Islands, MakeRoomMovesWhatIsInTheWayOrElseTakesTheLayout) {
    const TestWorld game;
    ResourcesMgr& tables = ResourcesMgr::getInst();
    ASSERT_TRUE(tables.Init());
    constexpr float kTurned = 60;
    const OrnamentGroupInfo& group = tables.ornamentGroupData.rows().front();
    const SharedList<UserOrnamentInfo> layout =
        UserOrnamentGroupEditorData::load(group.editorDataId).value().userOrnamentInfoLst;
    const Handle<OrnamentPosTrigger> elsewhere = heldElsewhere();

    for (const bool isItsSpotFilled : {false, true}) {
        SCOPED_TRACE(isItsSpotFilled ? "its spot is filled" : "its spot is free");
        LandEntity& land = buildLand(group.LandId);
        LandEntity& spare = buildLand(kSpareLand);
        spare.node().setPosition({40, 0, 0});
        const MapEntity& map = *land.MapEntity();

        std::vector<OrnamentEntity*> pieces;
        std::unordered_set<const OrnamentPosItem*> spots;
        std::unordered_set<std::int64_t> own;
        for (const Shared<UserOrnamentInfo>& entry : layout) {
            OrnamentEntity& piece = buildOrnament(entry->row().id);
            piece.node().setParent(&land.node());
            piece.takePose(*entry);
            for (const OrnamentPosItem* cell : piece.cellsUnder(map, land, *entry))
                spots.insert(cell);
            own.insert(piece.uniqueID());
            pieces.push_back(&piece);
        }
        const auto footprint = [](const OrnamentEntity* piece) { return piece->heldCells().size(); };
        for (OrnamentEntity* piece : pieces)
            piece->settleOn(land, true);
        const std::size_t landmark = std::ranges::max_element(pieces, {}, footprint) - pieces.begin();
        OrnamentEntity& waiting = *pieces[landmark];
        const std::vector<OrnamentPosItem*> landmarkSpot = waiting.heldCells();
        waiting.releaseCells();

        // The largest of the others that fits inside the landmark's spot stands there.
        const auto inTheWay = std::ranges::find_if(pieces, [&](const OrnamentEntity* piece) {
            const std::vector<OrnamentPosItem*> cells =
                piece->cellsUnder(map, waiting.node().position(), angleAxis(kTurned, kUp) * piece->node().rotation());
            return piece != &waiting && !cells.empty() && std::ranges::all_of(cells, [&](const auto* cell) {
                       return std::ranges::find(landmarkSpot, cell) != landmarkSpot.end();
                   });
        });
        ASSERT_NE(inTheWay, pieces.end());
        OrnamentEntity& blocker = **inTheWay;
        const std::size_t blockerIndex = inTheWay - pieces.begin();
        const std::vector<OrnamentPosItem*> blockerSpot = blocker.heldCells();
        blocker.node().setPosition(waiting.node().position());
        blocker.node().setRotation(angleAxis(kTurned, kUp) * blocker.node().rotation());
        blocker.settleOn(land, true);

        std::vector<OrnamentEntity*> fillers;
        if (isItsSpotFilled)
            for (const OrnamentPosItem* cell : blockerSpot) {
                OrnamentEntity& filler = buildOrnament(kSeaGrass, OrnamentUserType::Sale);
                filler.node().setParent(&land.node());
                filler.node().setPosition(cell->node().position());
                filler.settleOn(land, true);
                fillers.push_back(&filler);
            }
        for (const Handle<OrnamentPosItem>& cell : map.cells())
            if (!spots.contains(cell.get()))
                cell->curOrnamentPosTrigger = elsewhere;
        std::vector<Vec3> places;
        for (const OrnamentEntity* piece : pieces)
            places.push_back(piece->node().position());
        ASSERT_FALSE(RoomMaker::hasRoom(waiting, land));

        RoomMaker maker(waiting, {{.land = &land, .layout = layout, .own = own}, {.land = &spare}}, &land,
                        layout[landmark].get());
        const std::optional<RoomMaker::Moves> moves = maker.makeRoom();
        ASSERT_TRUE(moves);
        moves->keep();
        EXPECT_TRUE(fits(waiting));
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const OrnamentEntity& piece = *pieces[index];
            const Vec3 spot = land.node().transformPoint(ConvertUtils::StringToVector3(layout[index]->localPosition));
            if (index == landmark || index == blockerIndex)
                EXPECT_LT(glm::distance(piece.node().position(), spot), 0.01F) << index;
            else
                EXPECT_EQ(piece.node().position(), places[index]) << index;
        }
        const float facing = ConvertUtils::StringToVector3(layout[blockerIndex]->localEurAngle).y;
        EXPECT_NEAR(deltaAngle(blocker.node().localEulerAngles().y, facing + (isItsSpotFilled ? 0 : kTurned)), 0, 0.01);
        EXPECT_TRUE(blocker.IsTruePos());
        EXPECT_EQ(blocker.CurUserOrnamentInfo()->localPosition, transformText(blocker.node().localPosition()));
        for (OrnamentEntity* filler : fillers) {
            EXPECT_EQ(filler->support(), &spare);
            EXPECT_TRUE(filler->IsTruePos());
            EXPECT_EQ(filler->CurUserOrnamentInfo()->uniqueLandID, spare.uniqueID());
        }

        for (const Handle<OrnamentPosItem>& cell : map.cells())
            cell->curOrnamentPosTrigger = nullptr;
        land.node().destroyNow();
        spare.node().destroyNow();
    }
}

/// Make room on the first island, where sea grass stands in the way, and every cell of the island and of two spare
/// lands is held by something elsewhere but those that a case leaves free. It takes the spot with the fewest in the
/// way, though one with more is nearer where the waiting ornament starts, and what it moves goes to the room nearest
/// where that stood, on whichever side that lies, not one nearer the island's middle, the start or the spot: on the
/// island for the island's own, else on the nearest land with room. A large piece that stands partly in the spot may
/// step into its own cells beyond it, where the cells free now are too few to hold it.
TEST(Islands, MakeRoomMovesTheFewestPiecesToTheRoomsNearestWhereTheyStood) {
    const TestWorld game;
    ResourcesMgr& tables = ResourcesMgr::getInst();
    ASSERT_TRUE(tables.Init());
    constexpr int kStaghorn = 60101;
    /// Seven cells, a hexagon of them.
    constexpr int kRedFeatherWeed = 11004;
    const Handle<OrnamentPosTrigger> elsewhere = heldElsewhere();
    /// A cell by its column and half row from the middle of the island, where the waiting ornament starts.
    const auto at = [](int column, int halfRow) { return Vec3(column * kColumn, 0, halfRow * kHalfRow); };
    // The far land is the nearer to the island's middle, so only where the sea grass stood tells them apart.
    const Vec3 nearLand{20, 0, 0};
    const Vec3 farLand{-19, 0, 0};
    const Vec3 spot = at(6, 0);
    const Vec3 itsRim = at(7, 1);
    // For sea grass at the rim of the spot: beside it, beside the middle of the spot, and in the middle of the island.
    const std::vector onTheIsland{at(7, 3), at(6, -2), at(0, 0)};
    // A spot in the middle of the island with sea grass at its rim, and two rooms for that on opposite sides: the one
    // three quarters of a unit from it, the other a little farther. Between them, the four cases go wrong for a search
    // from any point a tenth of a unit or more from where it stood.
    const Vec3 middle = at(0, 0);
    const Vec3 rightRim = at(1, 1);
    const Vec3 leftRim = at(-1, -1);

    struct Case {
        const char* what;
        /// Of the staghorn, facing as it does.
        std::vector<Vec3> spots;
        /// Single cells on any land.
        std::vector<Vec3> rooms;
        std::vector<Vec3> inTheWay;
        bool isOwn;
        /// Where the one piece that moves goes.
        Vec3 to;
        /// What stands in the way.
        int inTheWayId = kSeaGrass;
    };
    const Case cases[]{
        // The one in the spot goes to the cell of the nearer spot that is free and nearest it.
        {"three in a nearer spot", {at(2, 0), spot}, {}, {at(2, 0), at(3, 1), at(1, -1), spot}, true, at(3, -1)},
        {"the island's own", {spot}, onTheIsland, {itsRim}, true, at(7, 3)},
        {"from the catalogue", {spot}, onTheIsland, {itsRim}, false, at(7, 3)},
        {"from the catalogue, on the spare lands only", {spot}, {nearLand, farLand}, {itsRim}, false, nearLand},
        {"the nearer room to the right", {middle}, {at(3, 1), at(-1, 3)}, {rightRim}, true, at(3, 1)},
        {"the nearer room to the left", {middle}, {at(-3, -1), at(1, -3)}, {leftRim}, false, at(-3, -1)},
        {"the nearer room ahead", {middle}, {at(2, 4), at(1, -3)}, {rightRim}, true, at(2, 4)},
        {"the nearer room behind", {middle}, {at(-2, -4), at(-1, 3)}, {leftRim}, false, at(-2, -4)},
        // Two of its cells are in the spot: one step away, it holds four of its own and three free now.
        {"a large piece, a step away",
         {middle},
         {at(4, 0), at(4, 2), at(3, 3)},
         {at(2, 0)},
         false,
         at(3, 1),
         kRedFeatherWeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LandEntity& land = buildLand(tables.ornamentGroupData.rows().front().LandId);
        std::vector<LandEntity*> lands{&land};
        for (const Vec3& place : {nearLand, farLand}) {
            lands.push_back(&buildLand(kSpareLand));
            lands.back()->node().setPosition(place);
        }
        const auto cellAt = [&lands](Vec3 place) -> OrnamentPosItem* {
            for (const LandEntity* each : lands)
                if (OrnamentPosItem* cell = each->MapEntity()->getOrnamentPosItem(place))
                    return cell;
            return nullptr;
        };
        OrnamentEntity& waiting = buildOrnament(kStaghorn);
        waiting.node().setParent(&land.node());
        std::unordered_set<const OrnamentPosItem*> free;
        for (const Vec3& place : c.spots)
            for (const OrnamentPosItem* cell : cellsUnder(waiting, *land.MapEntity(), place, 0))
                free.insert(cell);
        for (const Vec3& room : c.rooms)
            free.insert(cellAt(room));
        ASSERT_FALSE(free.contains(nullptr));

        std::vector<OrnamentEntity*> pieces;
        std::unordered_set<std::int64_t> own;
        for (const Vec3& place : c.inTheWay) {
            OrnamentEntity& piece = buildOrnament(c.inTheWayId, OrnamentUserType::Sale);
            piece.node().setParent(&land.node());
            piece.node().setPosition(cellAt(place)->node().position());
            piece.settleOn(land, true);
            if (c.isOwn)
                own.insert(piece.uniqueID());
            pieces.push_back(&piece);
        }
        for (const LandEntity* each : lands)
            for (const Handle<OrnamentPosItem>& cell : each->MapEntity()->cells())
                if (cell->isFree() && !free.contains(cell.get()))
                    cell->curOrnamentPosTrigger = elsewhere;
        std::vector<Vec3> places;
        for (const OrnamentEntity* piece : pieces)
            places.push_back(piece->node().position());
        waiting.node().setPosition(at(0, 0));

        std::vector<RoomMaker::Island> tank{{.land = &land, .own = own}};
        for (LandEntity* spare : std::span(lands).subspan(1))
            tank.push_back({.land = spare});
        ASSERT_TRUE(RoomMaker(waiting, std::move(tank), nullptr, nullptr).makeRoom());
        EXPECT_TRUE(fits(waiting));
        int moved = 0;
        for (std::size_t index = 0; index < pieces.size(); ++index)
            if (OrnamentEntity& piece = *pieces[index]; piece.node().position() != places[index]) {
                ++moved;
                EXPECT_EQ(piece.node().position(), cellAt(c.to)->node().position()) << index;
                EXPECT_TRUE(piece.IsTruePos()) << index;
            }
        EXPECT_EQ(moved, 1);

        for (LandEntity* each : lands) {
            for (const Handle<OrnamentPosItem>& cell : each->MapEntity()->cells())
                cell->curOrnamentPosTrigger = nullptr;
            each->node().destroyNow();
        }
    }
}

// A piece from the catalogue may stand on any land: where the land nearest it can give it no room, the next one does.
// Undone, the moves leave every piece where it stood, holding its cells, and with its record as it was.
TEST(Islands, MakeRoomForAPieceFromTheCatalogueTriesTheNextLandAndCanBeUndone) {
    const TestWorld game;
    ASSERT_TRUE(ResourcesMgr::getInst().Init());
    constexpr int kStaghorn = 60101;
    const Handle<OrnamentPosTrigger> elsewhere = heldElsewhere();
    LandEntity& nearest = buildLand(kSpareLand);
    LandEntity& next = buildLand(kSpareLand);
    next.node().setPosition({20, 0, 0});
    OrnamentEntity& waiting = buildOrnament(kStaghorn, OrnamentUserType::Sale);
    const MapEntity& map = *next.MapEntity();
    const std::vector<OrnamentPosItem*> spot = cellsUnder(waiting, map, next.node().position(), 0);
    const OrnamentPosItem* room = map.getOrnamentPosItem(next.node().position() + Vec3(3 * kColumn, 0, kHalfRow));
    ASSERT_THAT(spot, testing::Not(testing::Contains(nullptr)));
    ASSERT_THAT(spot, testing::Not(testing::Contains(room)));

    OrnamentEntity& grass = buildOrnament(kSeaGrass, OrnamentUserType::Sale);
    grass.node().setParent(&next.node());
    grass.node().setPosition(spot.back()->node().position());
    grass.settleOn(next, true);
    const UserOrnamentInfo before = *grass.CurUserOrnamentInfo();
    for (const LandEntity* land : {&nearest, &next})
        for (const Handle<OrnamentPosItem>& cell : land->MapEntity()->cells())
            if (cell->isFree() && cell.get() != room && std::ranges::find(spot, cell.get()) == spot.end())
                cell->curOrnamentPosTrigger = elsewhere;
    waiting.node().setPosition(nearest.node().position());
    ASSERT_FALSE(RoomMaker::hasRoom(waiting, nearest) || RoomMaker::hasRoom(waiting, next));

    const std::optional<RoomMaker::Moves> moves =
        RoomMaker(waiting, {{.land = &nearest}, {.land = &next}}, nullptr, nullptr).makeRoom();
    ASSERT_TRUE(moves);
    EXPECT_EQ(grass.node().position(), room->node().position());
    EXPECT_EQ(grass.CurUserOrnamentInfo()->localPosition, before.localPosition) << "kept only when confirmed";
    waiting.refreshTriggerRayCheck();
    EXPECT_TRUE(waiting.IsTruePos());
    EXPECT_EQ(waiting.GetOrnamentPosItem()->OrginParent().get(), &next);

    waiting.releaseCells();
    moves->undo();
    EXPECT_EQ(grass.heldCells(), std::vector{spot.back()});
    EXPECT_EQ(grass.CurUserOrnamentInfo()->localPosition, before.localPosition);
    EXPECT_EQ(grass.CurUserOrnamentInfo()->uniqueLandID, before.uniqueLandID);

    for (const LandEntity* land : {&nearest, &next})
        for (const Handle<OrnamentPosItem>& cell : land->MapEntity()->cells())
            cell->curOrnamentPosTrigger = nullptr;
    nearest.node().destroyNow();
    next.node().destroyNow();
}

} // namespace
} // namespace tess
