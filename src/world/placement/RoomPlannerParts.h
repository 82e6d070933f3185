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
    /// Those cells, in the order of the map.
    std::vector<int> freeNow;
    int freeCount() const { return static_cast<int>(freeNow.size()); }
    /// The same by where they lie in the table, once needed.
    std::optional<SlotBits> freeSlots;
    /// The piece standing on the map's owner that holds each cell or carries what does, by its index in the plan: kFree
    /// for a free cell, and kFixed for one that something standing elsewhere holds, or nothing does.
    std::vector<int> standing;
    static constexpr int kFree = -1;
    static constexpr int kFixed = -2;
    /// The plan's cells: those that it fills, and for each how many of the moving pieces hold it or carry what does.
    std::vector<char> taken;
    std::vector<int> vacated;
    /// The cells that the plan has let go of, as they were first let go.
    std::vector<int> lettingGo;
};

/// Where one footprint fits on one map among the cells free now, found where it is needed.
struct RoomPlanner::Rooms {
    Rooms(const CellTable::Footprint& footprint, const CellTable::Reach& reach) : footprint(footprint), reach(reach) {
        isAnchored = reach.isNear;
        for (int turn = 0; isAnchored && turn < kTurnCount; ++turn)
            isAnchored = reach.of(turn, footprint.size())[0] == 0;
    }

    const CellTable::Footprint& footprint;
    const CellTable::Reach& reach;
    /// Whether its first part lies on the origin in every turn, as for most footprints.
    bool isAnchored = false;
    std::optional<std::vector<Placement>> free;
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
