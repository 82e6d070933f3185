// Where a footprint has room in the plan being tried: among the cells free now, on any map, and among those that the
// moving pieces let go of.

#include "world/placement/RoomPlanner.h"
#include "world/placement/RoomPlannerParts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

namespace tess {
namespace {

/// How many of the pieces in the way of a room are kept with it, to tell quickly whether the moving pieces free it.
constexpr std::size_t kBases = 4;

} // namespace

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
            // The footprint is not turned onto a map with fewer cells free than it has.
            if (map->freeCount >= std::ssize(shapes[shape]) && !freeRooms(roomsOf(shape, *map), *map).empty()) {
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

} // namespace tess
