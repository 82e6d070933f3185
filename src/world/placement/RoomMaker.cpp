#include "world/placement/RoomMaker.h"

#include "economy/save/records/UserOrnamentInfo.h"
#include "framework/utils/ConvertUtils.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentPosTrigger.h"

#include <algorithm>
#include <functional>

namespace tess {
namespace {

/// The spots tried for moving pieces aside, at most, before the layout is taken. Nearly always the first serves; the
/// rest bound the time of a tank too full for any.
constexpr int kSpotsTried = 100;

/// Calls `visit` with the ornament that holds a cell, and then with each that carries it, the lowest last.
template <class Visit>
void forHolderAndCarriers(const OrnamentPosItem& cell, Visit visit) {
    const OrnamentEntity* holder = cell.curOrnamentPosTrigger ? cell.curOrnamentPosTrigger->ornament() : nullptr;
    for (Node* node = holder ? &holder->node() : nullptr; node; node = node->parent())
        if (auto* ornament = node->get<OrnamentEntity>())
            visit(*ornament);
}

std::vector<OrnamentEntity*> piecesOn(const LandEntity& land, const OrnamentEntity& except) {
    std::vector<OrnamentEntity*> pieces = land.node().getAllInChildren<OrnamentEntity>();
    std::erase(pieces, &except);
    return pieces;
}

std::vector<LandEntity*> nearestFirst(std::vector<LandEntity*> lands, Vec3 point) {
    std::ranges::stable_sort(lands, {},
                             [&](const LandEntity* land) { return glm::distance(land->node().position(), point); });
    return lands;
}

/// The largest first, which are the hardest to find room for.
void largestFirst(std::vector<OrnamentEntity*>& pieces) {
    std::ranges::stable_sort(pieces, std::greater(),
                             [](const OrnamentEntity* piece) { return piece->heldCells().size(); });
}

} // namespace

bool RoomMaker::Plan::isVacated(const OrnamentPosItem& cell) const {
    bool isVacated = cell.isFree();
    forHolderAndCarriers(cell,
                         [&](const OrnamentEntity& ornament) { isVacated = isVacated || moving.contains(&ornament); });
    return isVacated;
}

RoomMaker::RoomMaker(OrnamentEntity& waiting, Island island, const UserOrnamentInfo* spot)
    : waiting(waiting), island(std::move(island)), spot(spot) {
    std::vector<const UserOrnamentInfo*> free;
    for (const Shared<UserOrnamentInfo>& entry : this->island.layout)
        if (entry.get() != spot)
            free.push_back(entry.get());
    for (OrnamentEntity* piece : piecesOn(*this->island.land, waiting)) {
        if (!this->island.own.contains(piece->uniqueID()))
            continue;
        const int id = piece->CurUserOrnamentInfo()->row().id;
        if (const auto entry = std::ranges::find(free, id, [](const auto* entry) { return entry->row().id; });
            entry != free.end()) {
            layoutSpots.emplace_back(piece, *entry);
            free.erase(entry);
        }
    }
}

bool RoomMaker::hasRoom(OrnamentEntity& ornament, LandEntity& land) {
    ornament.releaseCells();
    return roomOn(ornament, land, ornament.node().position()).has_value();
}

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
    for (const OrnamentEntity* piece : piecesOn(land, ornament))
        if (const MapEntity* deck = piece->MapEntity())
            if (const auto room = ornament.findRoom(*deck, near);
                room && (!nearest || distance(*room) < distance(*nearest)))
                nearest = room;
    return nearest;
}

bool RoomMaker::makeRoom() {
    waiting.releaseCells();
    const std::optional<Way> way = findWay();
    if (!way)
        return false;
    carryOut(way->plan);
    if (way->room) {
        waiting.moveInto(*way->room);
    } else {
        waiting.node().setParent(&island.land->node());
        waiting.takePose(*spot);
    }
    return true;
}

bool RoomMaker::canMakeRoom() {
    waiting.releaseCells();
    return findWay().has_value();
}

std::optional<RoomMaker::Way> RoomMaker::findWay() const {
    std::vector<Candidate> best = candidates();
    best.resize(std::min<std::size_t>(best.size(), kSpotsTried));
    for (const Candidate& candidate : best)
        if (std::optional<Plan> plan = planAside(candidate))
            return Way{std::move(*plan), candidate.room};
    if (std::optional<Plan> plan = planLayout())
        return Way{std::move(*plan), std::nullopt};
    return std::nullopt;
}

std::vector<RoomMaker::Candidate> RoomMaker::candidates() const {
    const MapEntity& map = *island.land->MapEntity();
    const Vec3 start = startingPlace();
    std::vector<Candidate> found;
    for (const Handle<OrnamentPosItem>& cell : map.cells()) {
        const Vec3 place = cell->node().position();
        for (const float turn : OrnamentEntity::kTurns) {
            const std::vector<OrnamentPosItem*> cells =
                waiting.cellsUnder(map, place, angleAxis(turn, kUp) * waiting.node().rotation());
            Candidate candidate{{cell.get(), turn}, {}, glm::distance(place, start)};
            const bool isMovable = !cells.empty() && std::ranges::all_of(cells, [&](const OrnamentPosItem* under) {
                if (under->isFree())
                    return true;
                OrnamentEntity* piece = standingOn(*under);
                if (piece && std::ranges::find(candidate.inTheWay, piece) == candidate.inTheWay.end())
                    candidate.inTheWay.push_back(piece);
                return piece != nullptr;
            });
            if (isMovable)
                found.push_back(std::move(candidate));
        }
    }
    std::ranges::stable_sort(
        found, {}, [](const Candidate& candidate) { return std::pair(candidate.inTheWay.size(), candidate.distance); });
    return found;
}

std::optional<RoomMaker::Plan> RoomMaker::planAside(const Candidate& candidate) const {
    Plan plan;
    plan.take(waiting.cellsUnder(*island.land->MapEntity(), candidate.room.cell->node().position(),
                                 angleAxis(candidate.room.turn, kUp) * waiting.node().rotation()));
    plan.moving.insert(candidate.inTheWay.begin(), candidate.inTheWay.end());
    std::vector<OrnamentEntity*> inTheWay = candidate.inTheWay;
    largestFirst(inTheWay);
    for (OrnamentEntity* piece : inTheWay)
        if (!planRoom(plan, *piece))
            return std::nullopt;
    return plan;
}

std::optional<RoomMaker::Plan> RoomMaker::planLayout() const {
    if (!spot)
        return std::nullopt;
    const MapEntity& map = *island.land->MapEntity();
    Plan plan;
    const auto reserve = [&](const OrnamentEntity& piece, const UserOrnamentInfo& pose) {
        const std::vector<OrnamentPosItem*> cells = piece.cellsUnder(map, *island.land, pose);
        plan.take(cells);
        return !cells.empty();
    };
    if (!reserve(waiting, *spot))
        return std::nullopt;
    for (const auto& [piece, pose] : layoutSpots) {
        if (!reserve(*piece, *pose))
            return std::nullopt;
        plan.moves.push_back({.piece = piece, .pose = pose});
        plan.moving.insert(piece);
    }

    std::vector<OrnamentEntity*> inTheWay;
    for (OrnamentEntity* piece : island.land->riders()) {
        const std::vector<OrnamentPosItem*> held = piece->heldCells();
        if (piece != &waiting && !plan.moving.contains(piece) &&
            std::ranges::any_of(held, [&](const OrnamentPosItem* cell) { return plan.taken.contains(cell); }))
            inTheWay.push_back(piece);
    }
    plan.moving.insert(inTheWay.begin(), inTheWay.end());
    // A cell that stays held, by a piece that stands on another and reaches down to the land, leaves the layout no
    // room.
    if (!std::ranges::all_of(plan.taken, [&plan](const OrnamentPosItem* cell) { return plan.isVacated(*cell); }))
        return std::nullopt;
    largestFirst(inTheWay);
    for (OrnamentEntity* piece : inTheWay)
        if (!planRoom(plan, *piece))
            return std::nullopt;
    return plan;
}

bool RoomMaker::planRoom(Plan& plan, OrnamentEntity& piece) const {
    const Vec3 place = piece.node().position();
    const std::vector<LandEntity*> lands =
        staysOnIsland(piece) ? std::vector{island.land} : nearestFirst(island.lands, place);
    const OrnamentEntity::CellTest isFree = [&plan](const OrnamentPosItem& cell) { return plan.isFree(cell); };
    for (const LandEntity* land : lands) {
        const MapEntity* map = land->MapEntity();
        if (const auto room = map ? piece.findRoom(*map, place, isFree) : std::nullopt) {
            plan.take(piece.cellsUnder(*map, room->cell->node().position(),
                                       angleAxis(room->turn, kUp) * piece.node().rotation()));
            plan.moves.push_back({.piece = &piece, .room = *room});
            return true;
        }
    }
    return false;
}

// All let go before any takes, as the footprint's triggers do.
void RoomMaker::carryOut(const Plan& plan) const {
    for (const Move& move : plan.moves)
        move.piece->releaseCells();
    for (const Move& move : plan.moves) {
        OrnamentEntity& piece = *move.piece;
        if (move.pose) {
            piece.node().setParent(&island.land->node());
            piece.takePose(*move.pose);
        } else {
            piece.moveInto(move.room);
        }
        piece.settleOn(move.pose ? *island.land : *move.room.cell->OrginParent(), true);
        piece.recordOrnaments();
    }
}

OrnamentEntity* RoomMaker::standingOn(const OrnamentPosItem& cell) const {
    OrnamentEntity* standing = nullptr;
    forHolderAndCarriers(cell, [&](OrnamentEntity& ornament) {
        if (ornament.support() == island.land && &ornament != &waiting)
            standing = &ornament;
    });
    return standing;
}

bool RoomMaker::staysOnIsland(OrnamentEntity& piece) const {
    return std::ranges::any_of(piece.node().getAllInChildren<OrnamentEntity>(),
                               [&](const OrnamentEntity* carried) { return island.own.contains(carried->uniqueID()); });
}

Vec3 RoomMaker::startingPlace() const {
    return spot ? island.land->node().transformPoint(ConvertUtils::StringToVector3(spot->localPosition))
                : waiting.node().position();
}

} // namespace tess
