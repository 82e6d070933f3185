/*
 * Finds a place for a waiting ornament, moving other pieces out of the way if need be. The
 * constructor pairs pieces on the home land with entries of its layout, and the planner works from
 * those pairs. makeRoom carries the plan out and returns the earlier poses as Moves, which the
 * caller either keeps or undoes. The room searches on a land and its decks move nothing, but
 * hasRoom and canMakeRoom do make the ornament let go of its cells.
 */
#include "world/placement/RoomMaker.h"

#include "economy/save/records/UserOrnamentInfo.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/RoomPlanner.h"

#include <algorithm>

namespace tess {
namespace {

std::vector<OrnamentEntity*> piecesOn(const LandEntity& land, const OrnamentEntity& except) {
    std::vector<OrnamentEntity*> pieces = land.node().getAllInChildren<OrnamentEntity>();
    std::erase(pieces, &except);
    return pieces;
}

/// Only a deck carries pieces, so the models of the others are not looked into.
void addDecksOn(const Node& support, const OrnamentEntity& except, std::vector<const OrnamentEntity*>& decks) {
    for (const Node& child : support.children())
        if (const auto* piece = child.get<OrnamentEntity>(); piece && piece->MapEntity()) {
            if (piece != &except)
                decks.push_back(piece);
            addDecksOn(child, except, decks);
        }
}

} // namespace

void RoomMaker::Moves::keep() const {
    for (const Before& moved : before)
        if (moved.piece && moved.piece->support()) {
            // Carrying out a plan leaves the records at the old places, and settling on the
            // present support is what writes the new ones.
            moved.piece->settleOn(*moved.piece->support(), true);
            moved.piece->recordOrnaments();
        }
}

// All let go before any takes, as the footprint's triggers do.
void RoomMaker::Moves::undo() const {
    for (const Before& moved : before)
        if (moved.piece)
            moved.piece->releaseCells();
    // Backwards, so that a piece listed twice gets its earliest pose last: if it went from A to B
    // and then to C, this loop passes B and stops at A.
    for (auto moved = before.rbegin(); moved != before.rend(); ++moved) {
        if (!moved->piece || !moved->support)
            continue;
        Node& node = moved->piece->node();
        node.setParent(&moved->support->node());
        node.setLocalPosition(moved->position);
        node.setLocalRotation(moved->rotation);
        node.setLocalScale(moved->scale);
    }
    for (const Before& moved : before)
        if (moved.piece && moved.support) {
            moved.piece->settleOn(*moved.support, true);
            moved.piece->recordOrnaments();
        }
}

// Later moves must go to the end, since undo walks back from there.
void RoomMaker::Moves::add(Moves later) {
    before.insert(before.end(), later.before.begin(), later.before.end());
}

RoomMaker::RoomMaker(OrnamentEntity& waiting, std::vector<Island> tank, LandEntity* home, const UserOrnamentInfo* spot)
    : waiting(waiting), tank(std::move(tank)), home(home), spot(home ? spot : nullptr) {
    const auto island = std::ranges::find(this->tank, home, &Island::land);
    if (island == this->tank.end())
        return;
    // The entry meant for the waiting ornament is held back, so that no other piece is paired with
    // it.
    std::vector<const UserOrnamentInfo*> free;
    for (const Shared<UserOrnamentInfo>& entry : island->layout)
        if (entry.get() != spot)
            free.push_back(entry.get());
    for (OrnamentEntity* piece : piecesOn(*home, waiting)) {
        if (!island->own.contains(piece->uniqueID()))
            continue;
        const int id = piece->CurUserOrnamentInfo()->row().id;
        if (const auto entry = std::ranges::find(free, id, [](const auto* entry) { return entry->row().id; });
            entry != free.end()) {
            layoutSpots.emplace_back(piece, *entry);
            // An entry serves one piece only: with two entries and three pieces of the same id,
            // the third piece gets no spot.
            free.erase(entry);
        }
    }
}

bool RoomMaker::hasRoom(OrnamentEntity& ornament, LandEntity& land) {
    // A cell that it still held would not read as free. It holds none afterwards, whatever the
    // answer.
    ornament.releaseCells();
    return roomOn(ornament, land, ornament.node().position()).has_value();
}

// The land's own map comes first, even where a deck has a nearer place. Decks are tried only if
// the land has no map or no room on it.
std::optional<OrnamentEntity::Room> RoomMaker::roomOn(const OrnamentEntity& ornament, const LandEntity& land,
                                                      Vec3 near) {
    if (const MapEntity* map = land.MapEntity())
        if (const auto room = ornament.findRoom(*map, near))
            return room;
    return roomOnDecks(ornament, land, near);
}

std::optional<OrnamentEntity::Room> RoomMaker::roomOnDecks(const OrnamentEntity& ornament, const LandEntity& land,
                                                           Vec3 near) {
    std::optional<OrnamentEntity::Room> nearest;
    const auto distance = [near](const OrnamentEntity::Room& room) {
        return glm::distance(room.cell->node().position(), near);
    };
    // Each deck offers its own nearest room, and only a strictly nearer one replaces the best so
    // far: of rooms 3, 2 and 2 away, the second is kept.
    for (const OrnamentEntity* piece : decksOn(land, ornament))
        if (const auto room = ornament.findRoom(*piece->MapEntity(), near);
            room && (!nearest || distance(*room) < distance(*nearest)))
            nearest = room;
    return nearest;
}

std::vector<const OrnamentEntity*> RoomMaker::decksOn(const LandEntity& land, const OrnamentEntity& except) {
    std::vector<const OrnamentEntity*> decks;
    addDecksOn(land.node(), except, decks);
    return decks;
}

// An empty result means that no piece was moved, though the waiting ornament has let go of its
// cells.
std::optional<RoomMaker::Moves> RoomMaker::makeRoom() {
    waiting.releaseCells();
    const std::optional<RoomPlan> plan = RoomPlanner(waiting, tank, home, spot, layoutSpots).find();
    if (!plan)
        return std::nullopt;
    Moves moves = carryOut(*plan);
    if (plan->room) {
        waiting.moveInto(*plan->room);
    } else {
        // Without a room the plan uses the spot in the layout. That pose is local to the land, so
        // the land has to be the parent.
        waiting.node().setParent(&plan->land->node());
        waiting.takePose(*spot);
    }
    return moves;
}

// Nothing of the plan is kept, so a makeRoom that follows plans anew.
bool RoomMaker::canMakeRoom() {
    waiting.releaseCells();
    return RoomPlanner(waiting, tank, home, spot, layoutSpots).find().has_value();
}

// All let go before any takes, as the footprint's triggers do.
RoomMaker::Moves RoomMaker::carryOut(const RoomPlan& plan) const {
    Moves moves;
    for (const RoomPlan::Move& move : plan.moves) {
        const Node& node = move.piece->node();
        // Support and local pose are noted before the piece changes, as undo needs both to put it
        // back.
        moves.before.push_back(
            {move.piece, move.piece->support(), node.localPosition(), node.localRotation(), node.localScale()});
        move.piece->releaseCells();
    }
    for (const RoomPlan::Move& move : plan.moves) {
        OrnamentEntity& piece = *move.piece;
        // A move with a pose goes to that pose on the plan's land. One without goes to a room, and
        // the owner of the room's cell becomes its support.
        if (move.pose) {
            piece.node().setParent(&plan.land->node());
            piece.takePose(*move.pose);
        } else {
            piece.moveInto(move.room);
        }
        piece.takeCellsOn(move.pose ? *plan.land : *move.room.cell->OrginParent());
    }
    return moves;
}

} // namespace tess
