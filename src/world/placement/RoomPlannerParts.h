#pragma once

// What the planner knows of the tank while it plans, shared by its two files: RoomPlanner.cpp searches for a way, and
// RoomPlannerRooms.cpp finds where a footprint has room in the plan being tried.

#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/RoomPlanner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tess {

inline constexpr int kTurnCount = static_cast<int>(OrnamentEntity::kTurns.size());
/// How many of the pieces in the way of a room are kept with it, to tell quickly whether the moving pieces free it.
inline constexpr std::size_t kBases = 4;

/// A land's map, or a deck's on it, as the plan sees it: which cells are free now, which piece holds each of the
/// others, and which the plan fills or lets go of.
struct RoomPlanner::Map {
    Map(const MapEntity& entity, const Node& owner, const RoomMaker::Island& island, int index, int land)
        : cells(entity.table()), frame(cells.frame()), owner(&owner), island(&island), index(index), land(land) {}

    LandEntity& landEntity() const { return *island->land; }
    bool isDeck() const { return index != land; }

    const CellTable& cells;
    CellTable::Frame frame;
    /// Where each cell lies in the world.
    std::vector<Vec3> places;
    /// What stands on the map: the land, or the piece with the deck.
    const Node* owner;
    const RoomMaker::Island* island;
    int index;
    /// The map of the land, which is this one but for a deck.
    int land;
    /// Of a deck: its piece, and those that carry that one. The deck goes where they go.
    std::vector<int> carriers;
    /// Of a land: its decks.
    std::vector<int> decks;

    std::vector<char> isFreeNow;
    int freeCount = 0;
    /// The piece standing on the map's owner that holds each cell or carries what does, by its index in the plan: -1
    /// for a free cell and for one that something standing elsewhere holds.
    std::vector<int> standing;
    /// The lowest of the pieces that hold or carry each cell: kFree for a free cell, and kBlocked for one that is
    /// taken by no ornament. A cell can be let go only where that one moves, or one that it carries.
    std::vector<int> base;
    static constexpr int kFree = -1;
    static constexpr int kBlocked = -2;

    /// The plan's cells: those that it fills, and for each how many of the moving pieces hold it or carry what does.
    std::vector<char> taken;
    std::vector<int> vacated;
    /// The cells that the plan has let go of, as they were first let go.
    std::vector<int> lettingGo;
};

/// Where one footprint fits on one map, found once: the placements on cells free now, and the others by the lowest
/// piece of a stack in their way, so that a plan finds those that its moving pieces may free without looking at the
/// rest. Each is found only where it is needed.
struct RoomPlanner::Rooms {
    Rooms(const CellTable::Footprint& footprint, const CellTable& cells)
        : footprint(footprint), reach(cells.reachOf(footprint)) {}

    const CellTable::Footprint& footprint;
    CellTable::Reach reach;
    std::optional<std::vector<Placement>> free;
    /// Those not on cells free now, in the order of the map, each with its cells.
    std::optional<std::vector<Placement>> held;
    std::vector<int> heldCells;
    /// The held ones gathered by the lowest pieces in their way, which a plan lets go of together: the first few of
    /// those pieces, -1 where there are fewer and all -2 where more.
    struct Group {
        std::array<int, kBases> bases{};
        /// Into `groupHeld`; and their cells, as bits in `groupCells` from `firstWord` on.
        int firstHeld = 0;
        int heldCount = 0;
        std::size_t firstWord = 0;
    };
    /// By the first of their pieces: those of the piece with index `lowest + i` are `groups[groupStart[i]]` up to
    /// `groups[groupStart[i + 1]]`.
    std::vector<Group> groups;
    std::vector<int> groupStart;
    int lowest = 0;
    std::vector<int> groupHeld;
    std::vector<std::uint64_t> groupCells;

    /// The cell under one part of a held one.
    int cellOf(int held, std::size_t part) const { return heldCells[held * footprint.size() + part]; }
};

/// Where one footprint fits among the cells free now: on which maps, and which decks of each land.
struct RoomPlanner::Fits {
    std::vector<char> onMap;
    /// By land.
    std::vector<std::vector<int>> onDecks;
    bool anywhere = false;
};

struct RoomPlanner::Piece {
    OrnamentEntity* entity = nullptr;
    Vec3 place;
    /// The cells of the maps that it holds itself.
    int size = 0;
    /// The cells of the maps that it and those on it hold, by map and cell.
    std::vector<std::pair<int, int>> holds;
    std::optional<int> shape;
    /// The `uniqueID`s of it and those on it.
    std::optional<std::vector<std::int64_t>> stack;
    /// Itself and those that carry it.
    std::optional<std::vector<int>> under;
    /// The maps of the lands, the nearest to it first.
    std::optional<std::vector<int>> lands;
    bool isMoving = false;
};

struct RoomPlanner::Candidate {
    Map* map = nullptr;
    Placement at;
    std::size_t first = 0;
    std::size_t count = 0;
    float distance = 0;
    /// How many cells its pieces let go of beyond it.
    int letGoBeyond = 0;
    bool freesMore() const { return letGoBeyond > 0; }
};

} // namespace tess
