#include "world/placement/RoomPlanner.h"

#include "economy/save/records/UserOrnamentInfo.h"
#include "framework/utils/ConvertUtils.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentPosTrigger.h"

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
constexpr int kTurnCount = static_cast<int>(OrnamentEntity::kTurns.size());
/// How many of the pieces in the way of a room are kept with it, to tell quickly whether the moving pieces free it.
constexpr std::size_t kBases = 4;

/// Calls `visit` with the ornament that holds a cell, and then with each that carries it, the lowest last. The search
/// ends at the owner of the cell's map, or where nothing carries it.
template <class Visit>
void forHolderAndCarriers(const OrnamentPosItem& cell, const Node& owner, Visit visit) {
    const OrnamentEntity* holder = cell.curOrnamentPosTrigger ? cell.curOrnamentPosTrigger->ornament() : nullptr;
    for (Node* node = holder ? &holder->node() : nullptr; node && node != &owner; node = node->parent())
        if (auto* ornament = node->get<OrnamentEntity>())
            visit(*ornament);
}

float turnOf(Placement at) {
    return OrnamentEntity::kTurns.at(at.turn);
}

} // namespace

/// A land's map, or a deck's on it, as the plan sees it: which cells are free now, which piece holds each of the
/// others, and which the plan fills or lets go of.
struct RoomPlanner::Map {
    Map(const MapEntity& entity, const Node& owner, const RoomMaker::Island& island, int index, int land)
        : cells(entity.table()), owner(&owner), island(&island), index(index), land(land) {}

    LandEntity& landEntity() const { return *island->land; }
    bool isDeck() const { return index != land; }
    /// Free once the plan is carried out.
    bool isFree(int cell) const { return !taken[cell] && (isFreeNow[cell] || vacated[cell] > 0); }

    const CellTable& cells;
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
    /// The lowest of the pieces that hold or carry each cell, -1 for a free cell. A cell can be let go only where that
    /// one moves, or one that it carries.
    std::vector<int> base;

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
    Rooms(const CellTable& cells, const std::vector<Vec3>& shape) : footprint(cells, shape) {}

    CellTable::Footprint footprint;
    std::optional<std::vector<Placement>> free;
    /// Those not on cells free now, under the first of the lowest pieces in their way: those of the piece with index i
    /// from `start[i]` on, each with its cells.
    std::optional<std::vector<Placement>> held;
    std::vector<int> heldCells;
    /// The lowest pieces in the way of each, kBases a placement: -1 where there are fewer, and all -2 where more.
    std::vector<int> heldBases;
    std::vector<int> start;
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
        map->standing.assign(size, -1);
        map->base.assign(size, -1);
        map->taken.assign(size, false);
        map->vacated.assign(size, 0);
        for (int cell = 0; cell < size; ++cell) {
            map->isFreeNow[cell] = map->cells.cell(cell).isFree();
            map->places.push_back(map->cells.cell(cell).node().position());
            bool isHolder = true;
            forHolderAndCarriers(map->cells.cell(cell), owner, [&](const OrnamentEntity& ornament) {
                const int index = indexOf(ornament);
                Piece& piece = pieces[index];
                piece.holds.emplace_back(map->index, cell);
                piece.size += std::exchange(isHolder, false) ? 1 : 0;
                map->base[cell] = index;
                if (ornament.node().parent() == &owner && &ornament != &waiting)
                    map->standing[cell] = index;
            });
        }
        map->freeCount = static_cast<int>(std::ranges::count(map->isFreeNow, true));
        freeCells += map->freeCount;
    }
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
    const int shape = shapeOf(indexOf(waiting));
    const Vec3 start = startingPlace();
    std::vector<Candidate> found;
    inTheWay.clear();
    for (Map* map : targets) {
        const CellTable::Footprint& footprint = roomsOf(shape, *map).footprint;
        // What a spot leaves free comes to the cells free now, less the spot, with what its pieces let go beyond
        // their own cells. Where even all that the map's pieces could let go leaves too few, no spot here will do.
        if (freeCells + cellsCarriedOn(*map) < static_cast<int>(footprint.size()))
            continue;
        const char* isFreeNow = map->isFreeNow.data();
        const int* standing = map->standing.data();
        for (int origin = 0; origin < map->cells.size(); ++origin) {
            // Where a turn covers the cells of an earlier one, with the pieces in the way in the same order, its plan
            // would come out as the earlier one's: that comes first and is tried, or is no candidate either.
            std::array<std::optional<std::size_t>, kTurnCount> turns;
            for (int turn = 0; turn < kTurnCount; ++turn) {
                const std::size_t first = inTheWay.size();
                int held = 0;
                int freeUnder = 0;
                bool isMovable = true;
                for (std::size_t part = 0; isMovable && part < footprint.size(); ++part) {
                    const int cell = map->cells.cellOf(footprint, {origin, turn}, part);
                    if (cell >= 0 && isFreeNow[cell]) {
                        ++freeUnder;
                        continue;
                    }
                    const int piece = cell >= 0 ? standing[cell] : -1;
                    isMovable = piece >= 0;
                    if (isMovable &&
                        std::find(inTheWay.begin() + std::ptrdiff_t(first), inTheWay.end(), piece) == inTheWay.end())
                        inTheWay.push_back(piece);
                    ++held;
                }
                const auto way = inTheWay.begin() + std::ptrdiff_t(first);
                const int earlier = footprint.repeats(turn);
                const bool isRepeat =
                    earlier >= 0 &&
                    (!turns[earlier] ||
                     std::equal(way, inTheWay.end(), inTheWay.begin() + std::ptrdiff_t(found[*turns[earlier]].first),
                                inTheWay.begin() +
                                    std::ptrdiff_t(found[*turns[earlier]].first + found[*turns[earlier]].count)));
                int letGoBeyond = -held;
                int needed = 0;
                for (auto piece = way; isMovable && !isRepeat && piece != inTheWay.end(); ++piece) {
                    letGoBeyond += static_cast<int>(pieces[*piece].holds.size());
                    needed += pieces[*piece].size;
                }
                if (isMovable && !isRepeat && freeCells - freeUnder + letGoBeyond >= needed) {
                    turns[turn] = found.size();
                    found.push_back({.map = map,
                                     .at = {origin, turn},
                                     .first = first,
                                     .count = inTheWay.size() - first,
                                     .distance = glm::distance(map->places[origin], start),
                                     .letGoBeyond = letGoBeyond});
                } else {
                    inTheWay.resize(first);
                }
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
    const bool freesOnlyHere = learnMoving(ordered, target);
    take(target, candidate.at, shapeOf(indexOf(waiting)));
    if (freesOnlyHere && !std::ranges::all_of(ordered, [&](int piece) { return mayStepAside(shapeOf(piece), target); }))
        return false;
    for (const int piece : ordered)
        setMoving(piece);
    largestFirst(ordered);
    return std::ranges::all_of(ordered, [&](int piece) { return placeAside(piece, target); });
}

/// Names a set of pieces in the way of spots on a map. The first time, it sets them moving to learn where each of
/// their footprints finds room among what they let go of, and whether they let go of cells of that map alone.
bool RoomPlanner::learnMoving(const std::vector<int>& set, Map& target) {
    movingKey = set;
    std::ranges::sort(movingKey);
    const auto [known, isNew] = movingSets.try_emplace(movingKey, static_cast<int>(movingSets.size()));
    movingSet = known->second;
    if (isNew) {
        for (const int piece : set)
            setMoving(piece);
        freeOnlyHere.push_back(
            std::ranges::all_of(letGo, [&](const auto& cell) { return cell.first == target.index; }));
        for (const int piece : set)
            if (!hasFreeRoom(shapeOf(piece)))
                letGoRooms(shapeOf(piece), target);
        reset();
    }
    return freeOnlyHere[movingSet] != 0;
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
    knowMoving();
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

/// As OrnamentEntity::findRoom chooses, with the plan's cells: the nearest to where the piece stands, the first cell
/// of the map on ties, and the smaller turn.
std::optional<RoomPlanner::Found> RoomPlanner::nearestRoom(int index, Map& map) {
    const int shape = shapeOf(index);
    const bool isLetGo = hasLetGo(map);
    if (map.freeCount == 0 && !isLetGo)
        return std::nullopt;
    Rooms& found = roomsOf(shape, map);
    const Vec3 place = pieces[index].place;
    std::optional<Found> nearest;
    const auto consider = [&](Placement at, const auto& cellOf) {
        const float distance = glm::distance(map.places[at.origin], place);
        if (nearest && std::tuple(distance, at.origin, at.turn) >=
                           std::tuple(nearest->distance, nearest->at.origin, nearest->at.turn))
            return;
        for (std::size_t part = 0; part < found.footprint.size(); ++part)
            if (map.taken[cellOf(part)])
                return;
        nearest = Found{&map, at, distance};
    };
    for (const Placement at : freeRooms(found, map))
        consider(at, [&](std::size_t part) { return map.cells.cellOf(found.footprint, at, part); });
    if (isLetGo) {
        const Freed& freed = letGoRooms(shape, map);
        for (std::size_t room = 0; room < freed.rooms.size(); ++room)
            consider(freed.rooms[room], [&](std::size_t part) { return freed.cells[room * freed.size + part]; });
    }
    return nearest;
}

/// Whether a footprint may have room anywhere once the spot is filled, by itself, as the plan being tried lets go of
/// cells on one map alone: among the cells free now, or among those let go there. Where one piece has none, the plan
/// fails whatever the others do.
bool RoomPlanner::mayStepAside(int shape, Map& map) {
    if (hasFreeRoom(shape))
        return true;
    const Freed& freed = letGoRooms(shape, map);
    for (std::size_t room = 0; room < freed.rooms.size(); ++room)
        if (std::none_of(freed.cells.begin() + std::ptrdiff_t(room * freed.size),
                         freed.cells.begin() + std::ptrdiff_t((room + 1) * freed.size),
                         [&](int cell) { return map.taken[cell]; }))
            return true;
    return false;
}

/// The placements of a footprint on a map that the moving pieces free, but for what the plan fills, and that are not
/// free now, with their cells, found once for each set of moving pieces. Each has only lifted pieces in its way.
const RoomPlanner::Freed& RoomPlanner::letGoRooms(int shape, Map& map) {
    const auto key = (static_cast<std::uint64_t>(movingSet) << 40U) | (static_cast<std::uint64_t>(shape) << 20U) |
                     static_cast<std::uint64_t>(map.index);
    auto [known, isNew] = freedRooms.try_emplace(key);
    if (!isNew)
        return known->second;
    Freed& freed = known->second;
    Rooms& found = roomsOf(shape, map);
    const std::vector<Placement>& held = heldRooms(found, map);
    freed.size = found.footprint.size();
    for (const int piece : lifted) {
        if (piece + 1 >= std::ssize(found.start))
            continue;
        for (int entry = found.start[piece]; entry < found.start[piece + 1]; ++entry) {
            const auto bases = found.heldBases.begin() + std::ptrdiff_t(entry * kBases);
            if (!std::all_of(bases, bases + kBases, [&](int base) { return base < 0 || movingAbove[base] > 0; }))
                continue;
            const auto cells = found.heldCells.begin() + std::ptrdiff_t(entry * freed.size);
            if (std::all_of(cells, cells + std::ptrdiff_t(freed.size),
                            [&](int cell) { return map.isFreeNow[cell] || map.vacated[cell] > 0; })) {
                freed.rooms.push_back(held[entry]);
                freed.cells.insert(freed.cells.end(), cells, cells + std::ptrdiff_t(freed.size));
            }
        }
    }
    return freed;
}

const std::vector<Placement>& RoomPlanner::freeRooms(Rooms& rooms, const Map& map) {
    if (!rooms.free) {
        rooms.free.emplace();
        if (map.freeCount >= static_cast<int>(rooms.footprint.size()))
            for (int origin = 0; origin < map.cells.size(); ++origin)
                for (int turn = 0; turn < kTurnCount; ++turn) {
                    if (rooms.footprint.repeats(turn) >= 0)
                        continue;
                    bool isFree = true;
                    for (std::size_t part = 0; isFree && part < rooms.footprint.size(); ++part) {
                        const int cell = map.cells.cellOf(rooms.footprint, {origin, turn}, part);
                        isFree = cell >= 0 && map.isFreeNow[cell];
                    }
                    if (isFree)
                        rooms.free->push_back({origin, turn});
                }
    }
    return *rooms.free;
}

const std::vector<Placement>& RoomPlanner::heldRooms(Rooms& rooms, const Map& map) {
    if (rooms.held)
        return *rooms.held;
    // Found in the order of the map, then gathered by the first piece in their way.
    const std::size_t size = rooms.footprint.size();
    std::vector<int> firsts;
    std::vector<Placement> found;
    std::vector<int> cells;
    std::vector<int> bases;
    std::vector<int> placement(size);
    std::vector<int> inTheWay;
    for (int origin = 0; origin < map.cells.size(); ++origin)
        for (int turn = 0; turn < kTurnCount; ++turn) {
            if (rooms.footprint.repeats(turn) >= 0)
                continue;
            inTheWay.clear();
            bool isOnMap = true;
            for (std::size_t part = 0; isOnMap && part < size; ++part) {
                const int cell = map.cells.cellOf(rooms.footprint, {origin, turn}, part);
                isOnMap = cell >= 0 && (map.isFreeNow[cell] || map.base[cell] >= 0);
                if (isOnMap && !map.isFreeNow[cell] && std::ranges::find(inTheWay, map.base[cell]) == inTheWay.end())
                    inTheWay.push_back(map.base[cell]);
                placement[part] = cell;
            }
            if (!isOnMap || inTheWay.empty())
                continue;
            firsts.push_back(inTheWay.front());
            found.push_back({origin, turn});
            cells.insert(cells.end(), placement.begin(), placement.end());
            const bool isMany = inTheWay.size() > kBases;
            inTheWay.resize(kBases, -1);
            if (isMany)
                std::ranges::fill(inTheWay, -2);
            bases.insert(bases.end(), inTheWay.begin(), inTheWay.begin() + kBases);
        }
    rooms.start.assign(pieces.size() + 1, 0);
    for (const int first : firsts)
        ++rooms.start[first + 1];
    for (std::size_t piece = 1; piece < rooms.start.size(); ++piece)
        rooms.start[piece] += rooms.start[piece - 1];
    std::vector<int> next(rooms.start.begin(), rooms.start.end() - 1);
    rooms.held.emplace(found.size());
    rooms.heldCells.resize(cells.size());
    rooms.heldBases.resize(bases.size());
    for (std::size_t entry = 0; entry < found.size(); ++entry) {
        const auto to = static_cast<std::size_t>(next[firsts[entry]]++);
        (*rooms.held)[to] = found[entry];
        std::copy_n(cells.begin() + std::ptrdiff_t(entry * size), size,
                    rooms.heldCells.begin() + std::ptrdiff_t(to * size));
        std::copy_n(bases.begin() + std::ptrdiff_t(entry * kBases), kBases,
                    rooms.heldBases.begin() + std::ptrdiff_t(to * kBases));
    }
    return *rooms.held;
}

/// As RoomMaker::roomOnDecks chooses: the nearest room on any of the decks, the first deck on ties. Only the decks
/// where it fits now, or where the plan lets go of cells, are looked at.
std::optional<RoomPlanner::Found> RoomPlanner::nearestOnDecks(int index, const Map& land) {
    const int shape = shapeOf(index);
    if (land.decks.empty())
        return std::nullopt;
    std::optional<Found> nearest;
    const auto consider = [&](int deck) {
        Map& map = *maps[deck];
        if (!isStanding(map))
            return;
        if (const std::optional<Found> room = nearestRoom(index, map);
            room && (!nearest || room->distance < nearest->distance))
            nearest = room;
    };
    for (const int deck : fitsOf(shape).onDecks[land.index])
        consider(deck);
    for (const int deck : decksLetGo)
        if (maps[deck]->land == land.index && !fitsOf(shape).onMap[deck])
            consider(deck);
    return nearest;
}

std::vector<RoomPlanner::Map*> RoomPlanner::standingDecks(const Map& land) {
    std::vector<Map*> found;
    for (const int deck : land.decks)
        if (isStanding(*maps[deck]))
            found.push_back(maps[deck].get());
    return found;
}

bool RoomPlanner::isStanding(const Map& deck) const {
    return std::ranges::none_of(deck.carriers, [&](int carrier) { return pieces[carrier].isMoving; });
}

bool RoomPlanner::mayFit(int shape, const Map& map) {
    return fitsOf(shape).onMap[map.index] || hasLetGo(map);
}

/// Whether the plan lets go of a cell of a map that it does not fill again.
bool RoomPlanner::hasLetGo(const Map& map) {
    return std::ranges::any_of(map.lettingGo, [&](int cell) { return !map.taken[cell]; });
}

/// Whether a footprint has room among the cells free now on any map.
bool RoomPlanner::hasFreeRoom(int shape) {
    return fitsOf(shape).anywhere;
}

const RoomPlanner::Fits& RoomPlanner::fitsOf(int shape) {
    std::unique_ptr<Fits>& found = fits[shape];
    if (!found) {
        found = std::make_unique<Fits>();
        found->onMap.assign(maps.size(), false);
        found->onDecks.resize(landCount);
        for (const auto& map : maps)
            if (!freeRooms(roomsOf(shape, *map), *map).empty()) {
                found->onMap[map->index] = true;
                found->anywhere = true;
                if (map->isDeck())
                    found->onDecks[map->land].push_back(map->index);
            }
    }
    return *found;
}

RoomPlanner::Rooms& RoomPlanner::roomsOf(int shape, Map& map) {
    std::unique_ptr<Rooms>& made = rooms[shape][map.index];
    if (!made)
        made = std::make_unique<Rooms>(map.cells, shapes[shape]);
    return *made;
}

int RoomPlanner::indexOf(const OrnamentEntity& ornament) {
    const auto [found, isNew] = pieceIndex.try_emplace(&ornament, static_cast<int>(pieces.size()));
    if (isNew) {
        pieces.push_back({.entity = const_cast<OrnamentEntity*>(&ornament), .place = ornament.node().position()});
        movingAbove.push_back(0);
    }
    return found->second;
}

/// Pieces of one footprint share what is found of it. The footprint is told by where its cells lie, the origin first,
/// which a crowded land most often has taken.
int RoomPlanner::shapeOf(int index) {
    if (!pieces[index].shape) {
        std::vector<Vec3> offsets = pieces[index].entity->footprint();
        std::stable_partition(offsets.begin(), offsets.end(), [](Vec3 offset) { return offset == Vec3(0); });
        std::vector<long> key;
        for (const Vec3& offset : offsets)
            for (int axis = 0; axis < 3; ++axis)
                key.push_back(std::lround(offset[axis] / kSamePlace));
        const auto [shape, isNew] = shapeIds.try_emplace(std::move(key), static_cast<int>(shapes.size()));
        if (isNew) {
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
    const CellTable::Footprint& footprint = roomsOf(shape, map).footprint;
    for (std::size_t part = 0; part < footprint.size(); ++part)
        take(map, map.cells.cellOf(footprint, at, part));
}

void RoomPlanner::take(Map& map, int cell) {
    if (!map.taken[cell]) {
        map.taken[cell] = true;
        filled.emplace_back(map.index, cell);
    }
}

void RoomPlanner::setMoving(int index) {
    if (!pieces[index].under) {
        std::vector<int> under;
        for (const Node* node = &pieces[index].entity->node(); node; node = node->parent())
            if (const auto* ornament = node->get<OrnamentEntity>())
                under.push_back(indexOf(*ornament));
        pieces[index].under = std::move(under);
    }
    Piece& piece = pieces[index];
    if (std::exchange(piece.isMoving, true))
        return;
    moving.push_back(index);
    for (const int carrier : *piece.under)
        if (movingAbove[carrier]++ == 0)
            lifted.push_back(carrier);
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

void RoomPlanner::knowMoving() {
    movingKey = moving;
    std::ranges::sort(movingKey);
    const auto [known, isNew] = movingSets.try_emplace(movingKey, static_cast<int>(movingSets.size()));
    if (isNew)
        freeOnlyHere.push_back(false);
    movingSet = known->second;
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
    for (const int piece : lifted)
        movingAbove[piece] = 0;
    filled.clear();
    letGo.clear();
    decksLetGo.clear();
    moving.clear();
    lifted.clear();
    moves.clear();
}

Vec3 RoomPlanner::startingPlace() const {
    return spot ? home->node().transformPoint(ConvertUtils::StringToVector3(spot->localPosition))
                : waiting.node().position();
}

} // namespace tess
