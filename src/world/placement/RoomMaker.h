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
struct RoomPlan;
struct UserOrnamentInfo;

/// Frees a spot for an ornament that fits nowhere it may stand, and moves the ornament there. The player puts pieces
/// wherever they like, and the gaps between them can each be too small for a large last one. A RoomPlanner works out
/// what to move; the RoomMaker moves it.
///
/// One of an island's own is given room on its island's land; any other on whichever land can give it room, the one
/// nearest to where it stands first. On a land it moves as few of the pieces that stand there as it can. Of every spot
/// and turn of the waiting ornament, it takes the one with the fewest pieces in the way, the nearest to where the
/// ornament would start on ties, where each of those then finds the nearest room elsewhere: the island's own on its
/// land, the others on any land, nearest first, as the shop sends them. Every spot is tried before it gives up. Only
/// where no land can give room so does it try the decks of the pieces standing on them, in the same order, and a piece
/// that steps aside goes to a deck only where no land has room for it, as a new ornament starts. Then, for one of an
/// island's own, the island's own go back to their spots in the layout, which holds them all at once, the others in
/// their way go to the nearest room on any land, and the waiting ornament takes its own spot. A stack moves with its
/// support.
///
/// The waiting ornament is only moved, and the player confirms it or puts it back. So are the pieces: their records
/// keep the places that they held until the Moves are kept, and undoing the Moves puts them back there.
class RoomMaker {
public:
    /// A land, and what the pieces on it must know of the island there, if there is one.
    struct Island {
        LandEntity* land = nullptr;
        /// The poses that the island's layout gives its pieces on the land.
        SharedList<UserOrnamentInfo> layout;
        /// The `uniqueID`s of the island's own pieces, which stay on its land.
        std::unordered_set<std::int64_t> own;
    };

    /// The pieces that a Make room moved, and where they stood before.
    class Moves {
    public:
        /// Writes their new places into their records, as a confirmed move does.
        void keep() const;
        /// Puts each back where it stood, which its record holds again.
        void undo() const;
        /// Takes in the moves of a later Make room, to be undone before these.
        void add(Moves later);

    private:
        friend RoomMaker;
        struct Before {
            Handle<OrnamentEntity> piece;
            Handle<EntityBase> support;
            Vec3 position;
            Quat rotation;
            Vec3 scale;
        };
        std::vector<Before> before;
    };

    /// `tank` holds every land with cells. `home` is the island's land for one of the island's own, whose entry of the
    /// layout `spot` is; null for an ornament that may stand on any land.
    RoomMaker(OrnamentEntity& waiting, std::vector<Island> tank, LandEntity* home, const UserOrnamentInfo* spot);

    /// Whether an ornament fits anywhere on a land, or on the deck of a piece there, facing any way that the editor's
    /// turns reach. The cells that it holds itself count as free.
    static bool hasRoom(OrnamentEntity& ornament, LandEntity& land);
    /// Where a new ornament starts on a land: the room nearest a point on the land's own cells, or where those have
    /// none, on the decks of the pieces that stand on it. The cells that hasRoom looks at, so that an ornament with
    /// room starts where it fits.
    static std::optional<OrnamentEntity::Room> roomOn(const OrnamentEntity& ornament, const LandEntity& land,
                                                      Vec3 near);
    /// The same on the decks alone: the nearest room on any of them, the first on ties.
    static std::optional<OrnamentEntity::Room> roomOnDecks(const OrnamentEntity& ornament, const LandEntity& land,
                                                           Vec3 near);
    /// The pieces with a deck that stand on a land, however high in a stack, but `except`, each before those on it.
    static std::vector<const OrnamentEntity*> decksOn(const LandEntity& land, const OrnamentEntity& except);

    /// Empty, and nothing moves, where no spot can be freed.
    std::optional<Moves> makeRoom();
    /// Whether makeRoom would free a spot, without moving anything.
    bool canMakeRoom();

private:
    Moves carryOut(const RoomPlan& plan) const;

    OrnamentEntity& waiting;
    std::vector<Island> tank;
    LandEntity* home;
    const UserOrnamentInfo* spot;
    /// The island's own pieces on its land, each with the entry of the layout that it takes.
    std::vector<std::pair<OrnamentEntity*, const UserOrnamentInfo*>> layoutSpots;
};

} // namespace tess
