#include "world/placement/RoomPlanner.h"

#include "economy/save/records/UserOrnamentInfo.h"
#include "framework/utils/ConvertUtils.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentPosTrigger.h"
#include "world/placement/RoomPlannerParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace tess {
namespace {

/// How near two offsets of footprints must lie to be one, in units of the world.
constexpr float kSamePlace = 1e-3F;

/// Calls `visit` with the ornament that holds a cell, if any, and then with each that carries it, the lowest last. The
/// search ends at the owner of the cell's map, or where nothing carries it.
template <class Visit>
void forHolderAndCarriers(const OrnamentEntity* holder, const Node& owner, Visit visit) {
    if (!holder || &holder->node() == &owner)
        return;
    visit(*holder);
    for (const Node* node = holder->node().parent(); node && node != &owner; node = node->parent())
        if (const auto* ornament = node->get<OrnamentEntity>())
            visit(*ornament);
}

float turnOf(Placement at) {
    return OrnamentEntity::kTurns.at(at.turn);
}

} // namespace
RoomPlanner::RoomPlanner(const OrnamentEntity& waiting, const std::vector<RoomMaker::Island>& tank,
                         const LandEntity* home, const UserOrnamentInfo* spot, const LayoutSpots& layoutSpots)
    : waiting(waiting), home(home), spot(spot), layoutSpots(layoutSpots) {
    for (const RoomMaker::Island& island : tank)
        if (island.land && island.land->MapEntity()) {
            const int index = static_cast<int>(maps.size());
            maps.push_back(std::make_unique<Map>(*island.land->MapEntity(), island.land->node(), island, index, index));
        }
    landCount = static_cast<int>(maps.size());
    for (int land = 0; land < landCount; ++land) {
        for (const OrnamentEntity* deck : RoomMaker::decksOn(maps[land]->landEntity(), waiting)) {
            const int index = static_cast<int>(maps.size());
            Map& map = *maps.emplace_back(
                std::make_unique<Map>(*deck->MapEntity(), deck->node(), *maps[land]->island, index, land));
            maps[land]->decks.push_back(index);
            for (const Node* node = &deck->node(); node && node != maps[land]->owner; node = node->parent())
                if (const auto* carrier = node->get<OrnamentEntity>())
                    map.carriers.push_back(indexOf(*carrier));
        }
    }

    for (const auto& map : maps) {
        const Node& owner = *map->owner;
        const int size = map->cells.size();
        map->isFreeNow.resize(size);
        map->standing.assign(size, Map::kFixed);
        map->taken.assign(size, false);
        map->vacated.assign(size, 0);
        map->places.reserve(static_cast<std::size_t>(size));
        for (int cell = 0; cell < size; ++cell) {
            const OrnamentPosItem& item = map->cells.cell(cell);
            // Free where no trigger holds it.
            const OrnamentPosTrigger* trigger = item.curOrnamentPosTrigger.get();
            map->isFreeNow[cell] = trigger == nullptr;
            map->places.push_back(item.node().position());
            bool isHolder = true;
            forHolderAndCarriers(trigger ? trigger->ornament() : nullptr, owner, [&](const OrnamentEntity& ornament) {
                const int index = indexOf(ornament);
                Piece& piece = pieces[index];
                piece.holds.emplace_back(map->index, cell);
                piece.size += std::exchange(isHolder, false) ? 1 : 0;
                if (ornament.node().parent() == &owner && &ornament != &waiting)
                    map->standing[cell] = index;
            });
            if (map->isFreeNow[cell]) {
                map->freeNow.push_back(cell);
                map->standing[cell] = Map::kFree;
            }
        }
        freeCells += map->freeCount();
    }
    waitingShape = shapeOf(indexOf(waiting));
}

RoomPlanner::~RoomPlanner() = default;

std::size_t RoomPlanner::SetHash::operator()(const std::vector<int>& set) const {
    std::size_t hash = set.size();
    for (const int piece : set)
        hash = hash * 1'000'003U ^ static_cast<std::size_t>(piece);
    return hash;
}

std::optional<RoomPlan> RoomPlanner::find() {
    std::vector<Map*> lands;
    for (int land = 0; land < landCount; ++land)
        if (!home || &maps[land]->landEntity() == home)
            lands.push_back(maps[land].get());
    std::ranges::stable_sort(lands, {}, [&](const Map* land) {
        return glm::distance(land->landEntity().node().position(), waiting.node().position());
    });
    for (Map* land : lands)
        if (std::optional<RoomPlan> plan = aside({land}))
            return plan;
    for (const Map* land : lands)
        if (const std::vector<Map*> decks = standingDecks(*land); !decks.empty())
            if (std::optional<RoomPlan> plan = aside(decks))
                return plan;
    if (spot && !lands.empty())
        return layout(*lands.front());
    return std::nullopt;
}

/// Moves aside what stands in the way at a spot on one land, or on one of its decks, trying the spots with fewest in
/// the way first.
std::optional<RoomPlan> RoomPlanner::aside(const std::vector<Map*>& targets) {
    for (const Candidate& candidate : candidates(targets)) {
        reset();
        if (plan(candidate))
            return RoomPlan{
                moves, &candidate.map->landEntity(),
                OrnamentEntity::Room{&candidate.map->cells.cell(candidate.at.origin), turnOf(candidate.at)}};
    }
    reset();
    return std::nullopt;
}

/// Every spot and turn of the waiting ornament on the maps where each cell is free or held by a piece that stands on
/// the map, and the cells left free could hold those pieces, fewest in the way first, then nearest to where it would
/// start.
std::vector<RoomPlanner::Candidate> RoomPlanner::candidates(const std::vector<Map*>& targets) {
    const Vec3 start = startingPlace();
    std::vector<Candidate> found;
    inTheWay.clear();
    for (Map* map : targets) {
        const Rooms& spots = roomsOf(waitingShape, *map);
        const CellTable::Footprint& footprint = spots.footprint;
        // What a spot leaves free comes to the cells free now, less the spot, with what its pieces let go beyond
        // their own cells. Where even all that the map's pieces could let go leaves too few, no spot here will do.
        if (freeCells + cellsCarriedOn(*map) < static_cast<int>(footprint.size()))
            continue;
        const int* standing = map->standing.data();
        const std::size_t size = footprint.size();
        // The pieces in the way of a spot, in the order of its parts.
        std::vector<int> way(size);
        for (int origin = 0; origin < map->cells.size(); ++origin) {
            // Where a turn covers the cells of an earlier one, with the pieces in the way in the same order, its plan
            // would come out as the earlier one's: that comes first and is tried, or is no candidate either.
            std::array<std::optional<std::size_t>, kTurnCount> turns;
            for (int turn = 0; turn < kTurnCount; ++turn) {
                const int earlier = footprint.repeats(turn);
                if (earlier >= 0 && !turns[earlier])
                    continue;
                const CellTable::Under under = map->cells.under(footprint, spots.reach, {origin, turn});
                const auto ways = way.begin();
                auto ended = ways;
                int held = 0;
                int freeUnder = 0;
                int last = Map::kFree;
                std::size_t part = 0;
                for (; part < size; ++part) {
                    const int cell = under[part];
                    const int piece = cell >= 0 ? standing[cell] : Map::kFixed;
                    if (piece == Map::kFree) {
                        ++freeUnder;
                        continue;
                    }
                    if (piece < 0)
                        break;
                    ++held;
                    if (piece != std::exchange(last, piece) && std::find(ways, ended, piece) == ended)
                        *ended++ = piece;
                }
                if (part < size)
                    continue;
                if (earlier >= 0) {
                    const Candidate& repeated = found[*turns[earlier]];
                    const auto wayThere = inTheWay.begin() + std::ptrdiff_t(repeated.first);
                    if (std::equal(ways, ended, wayThere, wayThere + std::ptrdiff_t(repeated.count)))
                        continue;
                }
                int letGoBeyond = -held;
                int needed = 0;
                for (auto piece = ways; piece != ended; ++piece) {
                    letGoBeyond += static_cast<int>(pieces[*piece].holds.size());
                    needed += pieces[*piece].size;
                }
                if (freeCells - freeUnder + letGoBeyond < needed)
                    continue;
                turns[turn] = found.size();
                found.push_back({.map = map,
                                 .at = {origin, turn},
                                 .first = inTheWay.size(),
                                 .count = static_cast<std::size_t>(ended - ways),
                                 .distance = glm::distance(map->places[origin], start),
                                 .letGoBeyond = letGoBeyond});
                inTheWay.insert(inTheWay.end(), ways, ended);
            }
        }
    }
    std::ranges::stable_sort(found, {},
                             [](const Candidate& candidate) { return std::pair(candidate.count, candidate.distance); });
    return found;
}

/// The cells of the maps that the pieces standing on a map carry, beyond their own.
int RoomPlanner::cellsCarriedOn(const Map& map) const {
    int carried = 0;
    std::vector<char> isCounted(pieces.size(), false);
    for (const int piece : map.standing)
        if (piece >= 0 && !std::exchange(isCounted[piece], true))
            carried += static_cast<int>(pieces[piece].holds.size()) - pieces[piece].size;
    return carried;
}

bool RoomPlanner::plan(const Candidate& candidate) {
    std::vector<int>& ordered = inTheWayHere;
    ordered.assign(inTheWay.begin() + std::ptrdiff_t(candidate.first),
                   inTheWay.begin() + std::ptrdiff_t(candidate.first + candidate.count));
    // Where nothing beyond the spot is let go, a piece with no room among the cells free now has none at all.
    if (!candidate.freesMore() && !std::ranges::all_of(ordered, [&](int piece) { return hasFreeRoom(shapeOf(piece)); }))
        return false;

    Map& target = *candidate.map;
    const bool isNew = nameMoving(ordered);
    if (isNew)
        learnMoving(ordered, target);
    if (!mayRefit(candidate))
        return false;
    if (!isNew)
        for (const int piece : ordered)
            setMoving(piece);
    take(target, candidate.at, waitingShape);
    return placeAll(ordered, target);
}

/// Largest first, each to its nearest room, once each may find one by itself.
bool RoomPlanner::placeAll(std::vector<int>& ordered, Map& target) {
    largestFirst(ordered);
    if (movingSets[movingSet].freesOnlyHere &&
        !std::ranges::all_of(ordered, [&](int piece) { return mayStepAside(shapeOf(piece), target); }))
        return false;
    return std::ranges::all_of(ordered, [&](int piece) { return placeAside(piece, target); });
}

/// The island's own go to their spots in the layout, and the waiting ornament to its own.
std::optional<RoomPlan> RoomPlanner::layout(Map& land) {
    reset();
    const auto reserve = [&](const OrnamentEntity& piece, const UserOrnamentInfo& pose) {
        const std::vector<OrnamentPosItem*> cells = piece.cellsUnder(land.cells.map(), land.landEntity(), pose);
        for (const OrnamentPosItem* cell : cells)
            if (const int index = land.cells.indexOf(*cell); index >= 0)
                take(land, index);
        return !cells.empty();
    };
    if (!reserve(waiting, *spot))
        return std::nullopt;
    for (const auto& [piece, pose] : layoutSpots) {
        if (!reserve(*piece, *pose))
            return std::nullopt;
        moves.push_back({.piece = piece, .pose = pose});
        setMoving(indexOf(*piece));
    }

    std::vector<int> inTheLayout;
    for (OrnamentEntity* piece : land.landEntity().riders())
        if (const int index = indexOf(*piece);
            piece != &waiting && !pieces[index].isMoving &&
            std::ranges::any_of(piece->heldCells(), [&](const OrnamentPosItem* cell) {
                const int held = land.cells.indexOf(*cell);
                return held >= 0 && land.taken[held];
            }))
            inTheLayout.push_back(index);
    for (const int piece : inTheLayout)
        setMoving(piece);
    nameMoving(moving);
    // A cell that stays held, by a piece that stands on another and reaches down to the land, leaves the layout no
    // room.
    const bool isVacated = std::ranges::all_of(filled, [&](const std::pair<int, int>& cell) {
        const Map& on = *maps[cell.first];
        return on.isFreeNow[cell.second] || on.vacated[cell.second] > 0;
    });
    largestFirst(inTheLayout);
    if (!isVacated || !std::ranges::all_of(inTheLayout, [&](int piece) { return placeAside(piece, land); }))
        return std::nullopt;
    return RoomPlan{moves, &land.landEntity(), std::nullopt};
}

/// Finds the nearest room for a piece where the plan leaves one: on the land where room is made for the island's
/// own, else on the nearest land that has any, and only then on the decks of the lands, nearest land first.
bool RoomPlanner::placeAside(int index, const Map& target) {
    const int shape = shapeOf(index);
    std::optional<Found> room;
    if (staysOn(index, target)) {
        Map& land = *maps[target.land];
        if (mayFit(shape, land))
            room = nearestRoom(index, land);
        if (!room)
            room = nearestOnDecks(index, land);
    } else {
        const std::vector<int>& lands = landsNearest(index);
        for (auto land = lands.begin(); !room && land != lands.end(); ++land)
            if (mayFit(shape, *maps[*land]))
                room = nearestRoom(index, *maps[*land]);
        for (auto land = lands.begin(); !room && land != lands.end(); ++land)
            room = nearestOnDecks(index, *maps[*land]);
    }
    if (!room)
        return false;
    take(*room->map, room->at, shape);
    moves.push_back(
        {.piece = pieces[index].entity, .room = {&room->map->cells.cell(room->at.origin), turnOf(room->at)}});
    return true;
}

int RoomPlanner::indexOf(const OrnamentEntity& ornament) {
    if (lastIndexed.first == &ornament)
        return lastIndexed.second;
    const auto [found, isNew] = pieceIndex.try_emplace(&ornament, static_cast<int>(pieces.size()));
    if (isNew)
        pieces.push_back({.entity = const_cast<OrnamentEntity*>(&ornament), .place = ornament.node().position()});
    lastIndexed = {&ornament, found->second};
    return found->second;
}

/// Pieces of one footprint share what is found of it. The footprint is told by where its cells lie, the origin first,
/// which a crowded land most often has taken.
int RoomPlanner::shapeOf(int index) {
    if (!pieces[index].shape) {
        std::vector<Vec3> offsets = pieces[index].entity->footprint();
        shapeKey.clear();
        for (const Vec3& offset : offsets)
            for (int axis = 0; axis < 3; ++axis)
                shapeKey.push_back(std::lround(offset[axis] / kSamePlace));
        auto shape = shapeIds.find(shapeKey);
        if (shape == shapeIds.end()) {
            shape = shapeIds.emplace(shapeKey, static_cast<int>(shapes.size())).first;
            shapes.push_back(std::move(offsets));
            rooms.emplace_back(maps.size());
            fits.emplace_back();
        }
        pieces[index].shape = shape->second;
    }
    return *pieces[index].shape;
}

const std::vector<int>& RoomPlanner::landsNearest(int index) {
    std::optional<std::vector<int>>& lands = pieces[index].lands;
    if (!lands) {
        lands.emplace();
        for (int land = 0; land < landCount; ++land)
            lands->push_back(land);
        const Vec3 place = pieces[index].place;
        std::ranges::stable_sort(
            *lands, {}, [&](int land) { return glm::distance(maps[land]->landEntity().node().position(), place); });
    }
    return *lands;
}

/// Whether a piece, or something that it carries, is the island's own where room is made, and so stays there.
bool RoomPlanner::staysOn(int index, const Map& target) {
    if (target.island->own.empty())
        return false;
    Piece& piece = pieces[index];
    if (!piece.stack) {
        piece.stack.emplace();
        for (const OrnamentEntity* carried : piece.entity->node().getAllInChildren<OrnamentEntity>())
            piece.stack->push_back(carried->uniqueID());
    }
    return std::ranges::any_of(*piece.stack,
                               [&](std::int64_t uniqueID) { return target.island->own.contains(uniqueID); });
}

void RoomPlanner::take(Map& map, Placement at, int shape) {
    const Rooms& rooms = roomsOf(shape, map);
    for (std::size_t part = 0; part < rooms.footprint.size(); ++part)
        take(map, map.cells.cellOf(rooms.footprint, rooms.reach, at, part));
}

void RoomPlanner::take(Map& map, int cell) {
    if (!map.taken[cell]) {
        map.taken[cell] = true;
        filled.emplace_back(map.index, cell);
    }
}

void RoomPlanner::setMoving(int index) {
    Piece& piece = pieces[index];
    if (std::exchange(piece.isMoving, true))
        return;
    moving.push_back(index);
    for (const auto& [on, cell] : piece.holds) {
        Map& map = *maps[on];
        if (map.vacated[cell]++ == 0) {
            if (map.lettingGo.empty() && map.isDeck())
                decksLetGo.push_back(on);
            map.lettingGo.push_back(cell);
            letGo.emplace_back(on, cell);
        }
    }
}

bool RoomPlanner::nameMoving(const std::vector<int>& set) {
    movingKey = set;
    std::ranges::sort(movingKey);
    const auto [known, isNew] = movingSetNames.try_emplace(movingKey, static_cast<int>(movingSets.size()));
    movingSet = known->second;
    if (isNew)
        movingSets.emplace_back();
    return isNew;
}

// Few pieces are in the way of a spot.
void RoomPlanner::largestFirst(std::vector<int>& ordered) const {
    for (auto piece = ordered.begin(); piece != ordered.end(); ++piece)
        std::rotate(std::upper_bound(ordered.begin(), piece, *piece,
                                     [&](int a, int b) { return pieces[a].size > pieces[b].size; }),
                    piece, piece + 1);
}

void RoomPlanner::reset() {
    for (const auto& [on, cell] : filled)
        maps[on]->taken[cell] = false;
    for (const auto& [on, cell] : letGo) {
        maps[on]->vacated[cell] = 0;
        maps[on]->lettingGo.clear();
    }
    for (const int piece : moving)
        pieces[piece].isMoving = false;
    filled.clear();
    letGo.clear();
    decksLetGo.clear();
    moving.clear();
    moves.clear();
}

Vec3 RoomPlanner::startingPlace() const {
    return spot ? home->node().transformPoint(ConvertUtils::StringToVector3(spot->localPosition))
                : waiting.node().position();
}

} // namespace tess
