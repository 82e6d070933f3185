#pragma once

#include "world/placement/CellTable.h"
#include "world/placement/RoomMaker.h"

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tess {

/// What frees a spot for the waiting ornament: the moves, and the spot, which is a room on a land or on a deck there,
/// or none for the spot in its island's layout on `land`.
struct RoomPlan {
    /// Where a piece goes: into a room, or else to its pose in the layout of the waiting ornament's island.
    struct Move {
        OrnamentEntity* piece = nullptr;
        OrnamentEntity::Room room;
        const UserOrnamentInfo* pose = nullptr;
    };
    std::vector<Move> moves;
    LandEntity* land = nullptr;
    std::optional<OrnamentEntity::Room> room;
};

/// Works out a RoomPlan over the whole tank, as RoomMaker describes the choice, without moving anything: RoomMaker
/// carries it out. The tank must not change while it plans, and the waiting ornament must hold no cells.
///
/// Every spot of the waiting ornament is tried before it gives up, so what it learns of the tank is kept: each map's
/// cells by their hexagons, which piece holds each cell, and where each footprint fits on each map among the cells
/// free now, found once, with the other places that it could fit by the pieces in their way. A plan that fails is
/// undone cell by cell rather than begun anew. A spot is tried only where the cells left free, with those that its
/// pieces let go, could hold those pieces at all.
///
/// The maps are the lands' and the decks' that stand on them. A land's own cells come before its decks, both for the
/// waiting ornament and for each piece that steps aside, as they do where a new ornament starts.
class RoomPlanner {
public:
    using LayoutSpots = std::vector<std::pair<OrnamentEntity*, const UserOrnamentInfo*>>;

    /// `home` and `spot` as RoomMaker takes them; `layoutSpots` are the island's own on `home`, each with the entry of
    /// the layout that it takes.
    RoomPlanner(const OrnamentEntity& waiting, const std::vector<RoomMaker::Island>& tank, const LandEntity* home,
                const UserOrnamentInfo* spot, const LayoutSpots& layoutSpots);
    ~RoomPlanner();
    RoomPlanner(const RoomPlanner&) = delete;
    RoomPlanner& operator=(const RoomPlanner&) = delete;

    /// Empty where no spot can be freed.
    std::optional<RoomPlan> find();

private:
    struct Map;
    struct Rooms;
    struct Fits;
    struct Piece;
    struct Candidate;
    /// A room that a piece could go to.
    struct Found {
        Map* map = nullptr;
        Placement at;
        float distance = 0;
    };

    /// Cells of one map as bits by where they lie in its table, where a footprint's step is a shift: the origins of
    /// its placements on a set of cells, in one turn, are the bits that every shift by its steps keeps. As many words
    /// of none lie before and after the table's: a step within reach is shorter than the table, whose margin is as wide
    /// as the reach, so that a shift by it from any word of the table reads and writes no further.
    class SlotBits {
    public:
        SlotBits() = default;
        explicit SlotBits(const CellTable& table)
            : margin((static_cast<std::size_t>(table.slotCount()) + 63) / 64), words(3 * margin + 1) {}

        void add(int slot) { words[margin + static_cast<std::size_t>(slot) / 64] |= std::uint64_t{1} << (slot % 64); }
        bool has(int slot) const {
            return (words[margin + static_cast<std::size_t>(slot) / 64] >> (slot % 64) & 1U) != 0;
        }
        int count() const {
            int found = 0;
            for (std::size_t word = margin; word < 2 * margin; ++word)
                found += std::popcount(words[word]);
            return found;
        }
        /// The words of the table.
        int wordCount() const { return static_cast<int>(margin); }
        /// Where the bits lie that are a step from those of a word of the table.
        struct Shift {
            std::size_t word = 0;
            unsigned bit = 0;
        };
        Shift shift(int step) const {
            const auto first = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(margin * 64) + step);
            return {first / 64, static_cast<unsigned>(first % 64)};
        }
        /// The bits a step on from those of a word of the table.
        std::uint64_t shifted(int word, Shift by) const {
            const std::uint64_t* from = words.data() + by.word + word;
            return from[0] >> by.bit | (from[1] << 1U) << (63U - by.bit);
        }
        /// Adds bits a step on from those of a word of the table.
        void addShifted(int word, Shift by, std::uint64_t bits) {
            std::uint64_t* to = words.data() + by.word + word;
            to[0] |= bits << by.bit;
            to[1] |= (bits >> 1U) >> (63U - by.bit);
        }

    private:
        std::size_t margin = 0;
        std::vector<std::uint64_t> words;
    };

    std::optional<RoomPlan> aside(const std::vector<Map*>& targets);
    std::vector<Candidate> candidates(const std::vector<Map*>& targets);
    int cellsCarriedOn(const Map& map) const;
    bool plan(const Candidate& candidate);
    bool mayRefit(const Candidate& candidate);
    bool placeAll(std::vector<int>& ordered, Map& target);
    void learnMoving(const std::vector<int>& set, Map& target);
    std::optional<RoomPlan> layout(Map& land);

    bool placeAside(int index, const Map& target);
    std::optional<Found> nearestRoom(int index, Map& map);
    /// Rooms that the moving pieces let go of, each with its cells.
    struct LetGoRooms {
        std::vector<Placement> at;
        std::vector<int> cells;
        std::size_t size = 0;
        int cellOf(std::size_t room, std::size_t part) const { return cells[room * size + part]; }
    };
    const LetGoRooms& letGoRooms(int shape, Map& map);
    void addLetGoCells(int shape, Map& map, SlotBits& cells);
    template <class Visit>
    void forLetGoFits(const Rooms& rooms, Map& map, Visit visit);
    bool mayStepAside(int shape, Map& map);
    const std::vector<Placement>& freeRooms(Rooms& rooms, const Map& map);
    std::optional<Found> nearestOnDecks(int index, const Map& land);
    /// The decks on a land that stay where they are in the plan being tried.
    std::vector<Map*> standingDecks(const Map& land);
    bool isStanding(const Map& deck) const;
    /// Whether a footprint may have room on a map in the plan being tried.
    bool mayFit(int shape, const Map& map);
    static bool hasLetGo(const Map& map);
    bool hasFreeRoom(int shape);
    const Fits& fitsOf(int shape);
    Rooms& roomsOf(int shape, Map& map);
    const CellTable::Footprint& footprintOf(int shape, const Map& map);

    int indexOf(const OrnamentEntity& ornament);
    int shapeOf(int index);
    const std::vector<int>& landsNearest(int index);
    bool staysOn(int index, const Map& target);

    void take(Map& map, Placement at, int shape);
    void take(Map& map, int cell);
    void setMoving(int index);
    /// Names a set of moving pieces, for what is learnt of it; true the first time.
    bool nameMoving(const std::vector<int>& set);
    void largestFirst(std::vector<int>& ordered) const;
    void reset();
    Vec3 startingPlace() const;

    const OrnamentEntity& waiting;
    const LandEntity* home;
    const UserOrnamentInfo* spot;
    const LayoutSpots& layoutSpots;

    std::vector<std::unique_ptr<Map>> maps;
    /// The maps of the lands, which come first among the maps.
    int landCount = 0;
    int waitingShape = 0;
    int freeCells = 0;
    std::vector<Piece> pieces;
    std::unordered_map<const OrnamentEntity*, int> pieceIndex;
    /// The last piece looked up there: the cells of a map mostly come a piece at a time.
    std::pair<const OrnamentEntity*, int> lastIndexed{nullptr, 0};
    std::map<std::vector<long>, int> shapeIds;
    std::vector<long> shapeKey;
    std::vector<std::vector<Vec3>> shapes;
    using FrameOfShape = std::pair<int, CellTable::Frame>;
    struct FrameHash {
        std::size_t operator()(const FrameOfShape& key) const;
    };
    /// By shape and the frame of a map: the maps of one frame share a footprint.
    std::unordered_map<FrameOfShape, std::unique_ptr<CellTable::Footprint>, FrameHash> footprints;
    /// By footprint and the length of a column of a map's table.
    std::map<std::pair<const CellTable::Footprint*, int>, CellTable::Reach> reaches;
    /// By shape, then map.
    std::vector<std::vector<std::unique_ptr<Rooms>>> rooms;
    /// By shape.
    std::vector<std::unique_ptr<Fits>> fits;
    struct SetHash {
        std::size_t operator()(const std::vector<int>& set) const;
    };
    std::unordered_map<std::vector<int>, int, SetHash> movingSetNames;
    std::vector<int> movingKey;
    /// What is learnt of a set of moving pieces the first time that they are in the way.
    struct MovingSet {
        /// Whether they let go of cells of the map in their way alone.
        bool freesOnlyHere = false;
        /// Then, the cells of that map in the rooms that those with no room among the cells free now might take, and
        /// how many cells they need.
        SlotBits roomCells;
        int roomCount = 0;
        int cellsNeeded = 0;
        /// Whether the cells free now and those let go there are too few for them beside any spot, so that their rooms
        /// are not looked for.
        bool isHopeless = false;
    };
    std::vector<MovingSet> movingSets;
    std::vector<int> inTheWayHere;
    std::vector<int> spotCells;
    std::vector<int> setShapes;
    /// letGoRooms by set of moving pieces, shape and map.
    std::unordered_map<std::uint64_t, LetGoRooms> freedRooms;
    /// The cells free now and those let go, of a map where rooms are looked for, and of which set and map.
    SlotBits open;
    std::pair<int, int> openOf{-1, -1};
    std::vector<SlotBits::Shift> shifts;
    /// The pieces in the way of every candidate, one after another.
    std::vector<int> inTheWay;

    // The plan being tried.
    std::vector<RoomPlan::Move> moves;
    std::vector<int> moving;
    std::vector<std::pair<int, int>> filled;
    std::vector<std::pair<int, int>> letGo;
    int movingSet = 0;
    /// The decks where the plan lets go of cells.
    std::vector<int> decksLetGo;
};

} // namespace tess
