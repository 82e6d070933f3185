#include "economy/UserOrnamentGroupEditorData.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourcesMgr.h"
#include "support/TestWorld.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentEntity.h"
#include "world/placement/OrnamentPosTrigger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <unordered_set>

// Every island can be finished, whatever the player did with its earlier decorations. They are bought one by one, in
// many orders, and each goes to a spot of the player's choosing where the editor accepts it. When its turn comes, each
// must start where the editor accepts it, which is its spot in the layout or the nearest room that the game finds. The
// checks are the editor's own: the rays of the footprint, and the cells that the placed decorations hold.
namespace tess {
namespace {

/// Each seed gives every island its own orders and spots. TESS_ROOM_SEEDS asks for more seeds than these.
constexpr int kSeeds = 3;
constexpr int kOrdersPerPlayer = 30;
/// Spots that a player tries, at most, for one that fits; and how many of those the spreading player weighs.
constexpr int kTries = 80;
constexpr int kChoices = 6;
constexpr std::array kHeadings{0.0F, 60.0F, 120.0F, 180.0F, 240.0F, 300.0F};
const Vec3 kPutAway{0, -50, 0};

/// How a player chooses among the spots where a decoration fits.
enum class Player {
    /// Anywhere at all.
    Anywhere,
    /// As far as it can from those already there, which leaves gaps between them all over the island.
    Spreading,
};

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

OrnamentEntity& buildOrnament(int id) {
    auto& ornament = build(fmt::format("Prefabs/FT_Ornament/Group/Or_Entity_{}", id)).require<OrnamentEntity>();
    ornament.Init(
        std::make_shared<UserOrnamentInfo>(ResourcesMgr::getInst().getOrnamentInfo(id), OrnamentUserType::PackageSale),
        false);
    return ornament;
}

bool fits(OrnamentEntity& ornament) {
    ornament.refreshTriggerRayCheck();
    const bool fits = ornament.IsTruePos();
    ornament.releaseCells();
    return fits;
}

/// One island's land and decorations, built once and furnished again and again.
class Island {
public:
    explicit Island(const OrnamentGroupInfo& group) : id(group.id), land(&buildLand(group.LandId)) {
        const auto layout = UserOrnamentGroupEditorData::load(group.editorDataId);
        if (!layout)
            throw std::runtime_error(fmt::format("island {} has no layout", id));
        for (const Shared<UserOrnamentInfo>& entry : layout->userOrnamentInfoLst)
            pieces.push_back({&buildOrnament(entry->row().id), entry});
    }

    // Nothing of an island is left for the rays of the next, whose land stands in the same place.
    ~Island() {
        clear();
        for (const Piece& piece : pieces)
            piece.ornament->node().destroyNow();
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
        std::vector<Vec3> placed;
        for (const int index : order) {
            const Piece& piece = pieces.at(index);
            if (!startsWhereItFits(piece))
                return deadEnd(order, placed.size());
            const Vec3 start = piece.ornament->node().position();
            const std::optional<Vec3> spot = choose(*piece.ornament, player, placed, random);
            // One who finds no other spot confirms it where it started.
            if (!spot)
                startsWhereItFits(piece);
            piece.ornament->settleOn(*land, true);
            placed.push_back(spot.value_or(start));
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

    void clear() const {
        for (const Piece& piece : pieces) {
            piece.ornament->releaseCells();
            piece.ornament->node().setParent(nullptr);
            piece.ornament->node().setPosition(kPutAway);
        }
    }

    /// As a new preview of the group does: at its spot in the layout, or in the nearest room for it.
    bool startsWhereItFits(const Piece& piece) const {
        OrnamentEntity& ornament = *piece.ornament;
        ornament.node().setParent(&land->node());
        ornament.takePose(*piece.layoutEntry);
        const auto room = ornament.findRoom(*land->MapEntity(), ornament.node().position());
        if (room)
            ornament.moveInto(*room);
        return room && fits(ornament);
    }

    /// Puts the ornament on a spot of the player's choosing, at any heading, where it fits, and says where that is.
    std::optional<Vec3> choose(OrnamentEntity& ornament, Player player, const std::vector<Vec3>& placed,
                               std::mt19937& random) const {
        const auto& cells = land->MapEntity()->cells();
        std::uniform_int_distribution<std::size_t> anyCell(0, cells.size() - 1);
        std::uniform_int_distribution<std::size_t> anyHeading(0, kHeadings.size() - 1);
        const auto clearance = [&placed](Vec3 spot) {
            float nearest = std::numeric_limits<float>::max();
            for (const Vec3& other : placed)
                nearest = std::min(nearest, glm::distance(spot, other));
            return nearest;
        };
        const auto turnTo = [&ornament](Vec3 spot, float heading) {
            ornament.node().setPosition(spot);
            ornament.node().setRotation(angleAxis(heading, kUp));
        };

        struct Choice {
            Vec3 spot;
            float heading;
        };
        std::optional<Choice> best;
        const int wanted = player == Player::Anywhere ? 1 : kChoices;
        for (int tries = 0, found = 0; tries < kTries && found < wanted; ++tries) {
            const Choice choice{cells[anyCell(random)]->node().position(), kHeadings.at(anyHeading(random))};
            turnTo(choice.spot, choice.heading);
            if (!fits(ornament))
                continue;
            ++found;
            if (!best || clearance(choice.spot) > clearance(best->spot))
                best = choice;
        }
        if (!best)
            return std::nullopt;
        turnTo(best->spot, best->heading);
        return best->spot;
    }

    std::string deadEnd(const std::vector<int>& order, std::size_t placed) const {
        std::vector<int> ids;
        for (const int index : order)
            ids.push_back(pieces.at(index).ornamentId());
        return fmt::format("island {}: no room for {} after {} of [{}]", id, ids.at(placed), placed,
                           fmt::join(ids, " "));
    }

    std::vector<Piece> pieces;
};

TEST(Islands, CanAllBeFinishedWhereverThePlayerPutTheirEarlierDecorations) {
    const TestWorld game;
    ResourcesMgr& tables = ResourcesMgr::getInst();
    ASSERT_TRUE(tables.Init());
    const char* asked = std::getenv("TESS_ROOM_SEEDS");
    const int seeds = asked ? std::atoi(asked) : kSeeds;

    std::vector<std::string> deadEnds;
    int islands = 0;
    for (const OrnamentGroupInfo& group : tables.ornamentGroupData.rows()) {
        Island island(group);
        ++islands;
        for (const Player player : {Player::Anywhere, Player::Spreading}) {
            for (int seed = 1; seed <= seeds; ++seed) {
                std::mt19937 random(seed);
                for (int trial = 0; trial < kOrdersPerPlayer; ++trial) {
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
    EXPECT_EQ(islands, 12);
    EXPECT_THAT(deadEnds, testing::IsEmpty());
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
    const Handle<OrnamentPosTrigger> elsewhere = buildOrnament(60101).node().getInChildren<OrnamentPosTrigger>();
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

} // namespace
} // namespace tess
