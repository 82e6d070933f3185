#pragma once

#include "config/Record.h"
#include "world/placement/OrnamentEntity.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tess {

class LandEntity;
struct UserOrnamentInfo;

/// Frees a spot on an island for an ornament that fits nowhere on it, and moves the ornament there. The player puts
/// an island's pieces wherever they like, and the gaps between them can each be too small for a large last one.
///
/// It moves as few of the pieces that stand on the land as it can. Of every spot and turn of the waiting ornament, it
/// takes the one with the fewest pieces in the way, the nearest to where the ornament would start on ties, where each
/// of those then finds the nearest room elsewhere: the island's own on its land, the others on any land, nearest first,
/// as the shop sends them. Where no such spot is found, the island's own go back to their spots in the layout, which
/// holds them all at once, the others in their way go to the nearest room on any land, and the waiting ornament takes
/// its own spot. A stack moves with its support. The moved pieces are written into their records as a confirmed move
/// writes them; the waiting ornament is only moved, and the player confirms it or puts it back.
class RoomMaker {
public:
    /// What it needs to know of an island.
    struct Island {
        /// Where the room is wanted.
        LandEntity* land = nullptr;
        /// Where the others may go, the island's land among them.
        std::vector<LandEntity*> lands;
        /// The poses that the island's layout gives its pieces on the land.
        SharedList<UserOrnamentInfo> layout;
        /// The `uniqueID`s of the island's own pieces.
        std::unordered_set<std::int64_t> own;
    };

    /// `spot` is the entry of the layout that the waiting ornament takes, if it is one of the island's own.
    RoomMaker(OrnamentEntity& waiting, Island island, const UserOrnamentInfo* spot);

    /// Whether an ornament fits anywhere on a land, or on the deck of a piece there, facing any way that the editor's
    /// turns reach. The cells that it holds itself count as free.
    static bool hasRoom(OrnamentEntity& ornament, LandEntity& land);
    /// Where a new ornament starts on a land: the room nearest a point on the land's own cells, or where those have
    /// none, on the decks of the pieces that stand on it. The cells that hasRoom looks at, so that an ornament with
    /// room starts where it fits.
    static std::optional<OrnamentEntity::Room> roomOn(const OrnamentEntity& ornament, const LandEntity& land,
                                                      Vec3 near);
    /// The same on the decks alone.
    static std::optional<OrnamentEntity::Room> roomOnDecks(const OrnamentEntity& ornament, const LandEntity& land,
                                                           Vec3 near);

    /// False, and nothing moves, where no spot can be freed.
    bool makeRoom();
    /// Whether makeRoom would free a spot, without moving anything.
    bool canMakeRoom();

private:
    /// Where a piece goes: into a room, or else to its pose in the layout.
    struct Move {
        OrnamentEntity* piece = nullptr;
        OrnamentEntity::Room room;
        const UserOrnamentInfo* pose = nullptr;
    };

    /// Moves that have not been made yet, and the cells as they would be after them.
    struct Plan {
        std::vector<Move> moves;
        /// Cells that the waiting ornament or a moved piece would take.
        std::unordered_set<const OrnamentPosItem*> taken;
        std::unordered_set<const OrnamentEntity*> moving;

        /// Whether a cell is free now, or will be once the moving pieces have gone.
        bool isVacated(const OrnamentPosItem& cell) const;
        bool isFree(const OrnamentPosItem& cell) const { return !taken.contains(&cell) && isVacated(cell); }
        void take(const std::vector<OrnamentPosItem*>& cells) { taken.insert(cells.begin(), cells.end()); }
    };

    /// A spot and turn of the waiting ornament, and the pieces on the land that stand in its way there.
    struct Candidate {
        OrnamentEntity::Room room;
        std::vector<OrnamentEntity*> inTheWay;
        float distance = 0;
    };

    /// The moves that free a spot, and the room for the waiting ornament that they free: none for its layout's spot.
    struct Way {
        Plan plan;
        std::optional<OrnamentEntity::Room> room;
    };

    /// With the waiting ornament's cells let go.
    std::optional<Way> findWay() const;
    std::vector<Candidate> candidates() const;
    std::optional<Plan> planAside(const Candidate& candidate) const;
    std::optional<Plan> planLayout() const;
    /// Finds the nearest room for a piece where the plan leaves one.
    bool planRoom(Plan& plan, OrnamentEntity& piece) const;
    void carryOut(const Plan& plan) const;

    /// The piece that stands on the land and holds a cell, or carries what does. Null for a free cell.
    OrnamentEntity* standingOn(const OrnamentPosItem& cell) const;
    /// Whether a piece, or something that it carries, is the island's own, and so stays on its land.
    bool staysOnIsland(OrnamentEntity& piece) const;
    Vec3 startingPlace() const;

    OrnamentEntity& waiting;
    Island island;
    const UserOrnamentInfo* spot;
    /// The island's own pieces on its land, each with the entry of the layout that it takes.
    std::vector<std::pair<OrnamentEntity*, const UserOrnamentInfo*>> layoutSpots;
};

} // namespace tess
