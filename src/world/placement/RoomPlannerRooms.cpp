// Where a footprint has room in the plan being tried: among the cells free now, on any map, and among those that the
// moving pieces let go of.

#include "world/placement/RoomPlanner.h"
#include "world/placement/RoomPlannerParts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <tuple>

namespace tess {
/// As OrnamentEntity::findRoom chooses, with the plan's cells: the nearest to where the piece stands, the first cell
/// of the map on ties, and the smaller turn.
std::optional<RoomPlanner::Found> RoomPlanner::nearestRoom(int index, Map& map) {
    const int shape = shapeOf(index);
    const bool isLetGo = hasLetGo(map);
    if (map.freeCount() == 0 && !isLetGo)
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
        consider(at, [&](std::size_t part) { return map.cells.cellOf(found.footprint, found.reach, at, part); });
    if (isLetGo) {
        const LetGoRooms& freed = letGoRooms(shape, map);
        for (std::size_t room = 0; room < freed.at.size(); ++room)
            consider(freed.at[room], [&](std::size_t part) { return freed.cellOf(room, part); });
    }
    return nearest;
}

/// Whether a footprint may have room anywhere once the spot is filled, by itself, as the plan being tried lets go of
/// cells on one map alone: among the cells free now, or among those let go there. Where one piece has none, the plan
/// fails whatever the others do.
bool RoomPlanner::mayStepAside(int shape, Map& map) {
    if (hasFreeRoom(shape))
        return true;
    const LetGoRooms& freed = letGoRooms(shape, map);
    for (std::size_t room = 0; room < freed.at.size(); ++room) {
        std::size_t part = 0;
        while (part < freed.size && !map.taken[freed.cellOf(room, part)])
            ++part;
        if (part == freed.size)
            return true;
    }
    return false;
}

/// Sets a new set of pieces in the way of spots on a map moving, in their order there, and learns whether they let
/// go of cells of that map alone. If so, those with no room among the cells free now can go only there: it marks the
/// cells of the rooms that they might take, and counts the cells that they need.
void RoomPlanner::learnMoving(const std::vector<int>& set, Map& target) {
    MovingSet& learnt = movingSets[movingSet];
    learnt.freesOnlyHere = std::ranges::all_of(set, [&](int piece) {
        return std::ranges::all_of(pieces[piece].holds, [&](const auto& cell) { return cell.first == target.index; });
    });
    if (!learnt.freesOnlyHere) {
        for (const int piece : set)
            setMoving(piece);
        return;
    }
    setShapes.clear();
    for (const int piece : set) {
        const int shape = shapeOf(piece);
        if (hasFreeRoom(shape))
            continue;
        const CellTable::Footprint& footprint = roomsOf(shape, target).footprint;
        if (footprint.hasDistinctCells())
            learnt.cellsNeeded += static_cast<int>(footprint.size());
        if (std::ranges::find(setShapes, shape) == setShapes.end())
            setShapes.push_back(shape);
    }
    // Their rooms lie among the cells free now and those let go, beside the spot's: where those are too few, as on a
    // deck with little more room than the waiting ornament takes, no spot here will do.
    const CellTable::Footprint& spot = roomsOf(waitingShape, target).footprint;
    const int spotSize = spot.hasDistinctCells() ? static_cast<int>(spot.size()) : 0;
    int letGoCount = 0;
    for (const int piece : set)
        letGoCount += static_cast<int>(pieces[piece].holds.size());
    learnt.isHopeless = target.freeCount() + letGoCount - spotSize < learnt.cellsNeeded;
    if (learnt.isHopeless)
        return;
    for (const int piece : set)
        setMoving(piece);
    learnt.roomCells = SlotBits(target.cells);
    for (const int shape : setShapes)
        addLetGoCells(shape, target, learnt.roomCells);
    learnt.roomCount = learnt.roomCells.count();
}

/// Whether the pieces in the way with no room among the cells free now, where they let go of cells of the spot's map
/// alone and so can only go there, have cells enough in the rooms that they might take, but for the spot's, each on
/// cells of its own.
bool RoomPlanner::mayRefit(const Candidate& candidate) {
    const MovingSet& learnt = movingSets[movingSet];
    if (!learnt.freesOnlyHere)
        return true;
    if (learnt.isHopeless)
        return false;
    Map& target = *candidate.map;
    const Rooms& spots = roomsOf(waitingShape, target);
    const std::size_t size = spots.footprint.size();
    std::ptrdiff_t inSpot = 0;
    if (spots.reach.isNear && spots.footprint.hasDistinctCells()) {
        // Its cells by their slots, a step each from the origin's.
        const int origin = target.cells.slotOf(candidate.at.origin);
        const int* steps = spots.reach.of(candidate.at.turn, size);
        for (std::size_t part = 0; part < size; ++part)
            inSpot += learnt.roomCells.has(origin + steps[part]) ? 1 : 0;
    } else {
        const CellTable::Under under = target.cells.under(spots.footprint, spots.reach, candidate.at);
        spotCells.clear();
        for (std::size_t part = 0; part < size; ++part)
            spotCells.push_back(under[part]);
        // Each cell of the spot counts once.
        std::ranges::sort(spotCells);
        spotCells.erase(std::unique(spotCells.begin(), spotCells.end()), spotCells.end());
        inSpot =
            std::ranges::count_if(spotCells, [&](int cell) { return learnt.roomCells.has(target.cells.slotOf(cell)); });
    }
    return learnt.roomCount - inSpot >= learnt.cellsNeeded;
}

/// The rooms of a footprint on a map that the moving pieces let go of, but for what the plan fills: each lies on cells
/// free now and on cells that they let go, at least one. Found once for each set of moving pieces.
const RoomPlanner::LetGoRooms& RoomPlanner::letGoRooms(int shape, Map& map) {
    const auto key = (static_cast<std::uint64_t>(movingSet) << 40U) | (static_cast<std::uint64_t>(shape) << 20U) |
                     static_cast<std::uint64_t>(map.index);
    auto [known, isNew] = freedRooms.try_emplace(key);
    LetGoRooms& freed = known->second;
    if (!isNew || map.lettingGo.empty())
        return freed;
    const Rooms& rooms = roomsOf(shape, map);
    const std::size_t size = freed.size = rooms.footprint.size();
    const auto tryAt = [&](Placement at) {
        const CellTable::Under under = map.cells.under(rooms.footprint, rooms.reach, at);
        bool isLetGo = false;
        for (std::size_t part = 0; part < size; ++part) {
            const int cell = under[part];
            if (cell < 0 || (!map.isFreeNow[cell] && map.vacated[cell] == 0))
                return;
            isLetGo = isLetGo || map.vacated[cell] > 0;
        }
        if (!isLetGo)
            return;
        freed.at.push_back(at);
        for (std::size_t part = 0; part < size; ++part)
            freed.cells.push_back(under[part]);
    };
    // The bits hold one origin for each place: where two cells share one, each is an origin of its own.
    if (!rooms.reach.isNear || map.cells.hasSharedPlaces()) {
        for (int origin = 0; origin < map.cells.size(); ++origin)
            for (int turn = 0; turn < kTurnCount; ++turn)
                if (rooms.footprint.repeats(turn) < 0)
                    tryAt({origin, turn});
        return freed;
    }
    forLetGoFits(rooms, map, [&](int turn, int word, std::uint64_t fits, const auto&) {
        for (; fits != 0; fits &= fits - 1)
            tryAt({map.cells.cellAt(word * 64 + std::countr_zero(fits)), turn});
    });
    return freed;
}

/// Adds the cells of the rooms of a footprint on a map that the moving pieces let go of, for one that has no room
/// among the cells free now: each of its rooms on the cells free now and those let go lies on some of the last.
void RoomPlanner::addLetGoCells(int shape, Map& map, SlotBits& cells) {
    const Rooms& rooms = roomsOf(shape, map);
    if (!rooms.reach.isNear) {
        const LetGoRooms& freed = letGoRooms(shape, map);
        for (const int cell : freed.cells)
            cells.add(map.cells.slotOf(cell));
        return;
    }
    forLetGoFits(rooms, map, [&](int, int word, std::uint64_t fits, const std::vector<SlotBits::Shift>& steps) {
        for (const SlotBits::Shift by : steps)
            cells.addShifted(word, by, fits);
    });
}

/// Calls `visit` with the turn, a word of the table and its bits of the origins of the placements of a footprint within
/// reach that lie on a map's cells free now and those let go, and on at least one of the last, with some more that lie
/// on none of the last; and with the footprint's steps in that turn as shifts of the map's bits.
template <class Visit>
void RoomPlanner::forLetGoFits(const Rooms& rooms, Map& map, Visit visit) {
    const CellTable& table = map.cells;
    if (map.lettingGo.empty())
        return;
    // Of two cells in one place, the table holds the first.
    const auto isInTable = [&](int cell) { return table.cellAt(table.slotOf(cell)) == cell; };
    if (!map.freeSlots) {
        map.freeSlots.emplace(table);
        for (const int cell : map.freeNow)
            if (isInTable(cell))
                map.freeSlots->add(table.slotOf(cell));
    }
    if (openOf != std::pair(movingSet, map.index)) {
        openOf = {movingSet, map.index};
        open = *map.freeSlots;
        for (const int cell : map.lettingGo)
            if (isInTable(cell))
                open.add(table.slotOf(cell));
    }
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const int cell : map.lettingGo) {
        lowest = std::min(lowest, table.slotOf(cell));
        highest = std::max(highest, table.slotOf(cell));
    }
    const std::size_t size = rooms.footprint.size();
    for (int turn = 0; turn < kTurnCount; ++turn) {
        if (rooms.footprint.repeats(turn) >= 0)
            continue;
        const int* steps = rooms.reach.of(turn, size);
        const auto [nearest, farthest] = std::minmax_element(steps, steps + size);
        // An origin lies within its steps of a cell let go.
        const int from = std::max(0, (lowest - *farthest) / 64);
        const int to = std::min(open.wordCount() - 1, (highest - *nearest) / 64);
        shifts.clear();
        for (std::size_t part = 0; part < size; ++part)
            shifts.push_back(open.shift(steps[part]));
        for (int word = from; word <= to; ++word) {
            std::uint64_t fits = ~std::uint64_t{0};
            for (auto by = shifts.begin(); fits != 0 && by != shifts.end(); ++by)
                fits &= open.shifted(word, *by);
            // Where the first part does not lie on the origin, that may lie off the map.
            for (std::uint64_t rest = rooms.isAnchored ? 0 : fits; rest != 0; rest &= rest - 1)
                if (const int slot = word * 64 + std::countr_zero(rest);
                    slot >= table.slotCount() || table.cellAt(slot) < 0)
                    fits &= ~(std::uint64_t{1} << std::countr_zero(rest));
            if (fits != 0)
                visit(turn, word, fits, shifts);
        }
    }
}

const std::vector<Placement>& RoomPlanner::freeRooms(Rooms& rooms, const Map& map) {
    if (!rooms.free) {
        rooms.free.emplace();
        const std::size_t size = rooms.footprint.size();
        if (map.freeCount() >= static_cast<int>(size))
            for (int origin = 0; origin < map.cells.size(); ++origin) {
                // Where the first part lies on the origin, a taken cell there is looked at once for all turns.
                if (rooms.isAnchored && !map.isFreeNow[origin])
                    continue;
                for (int turn = 0; turn < kTurnCount; ++turn) {
                    if (rooms.footprint.repeats(turn) >= 0)
                        continue;
                    const CellTable::Under under = map.cells.under(rooms.footprint, rooms.reach, {origin, turn});
                    bool isFree = true;
                    for (std::size_t part = 0; isFree && part < size; ++part) {
                        const int cell = under[part];
                        isFree = cell >= 0 && map.isFreeNow[cell];
                    }
                    if (isFree)
                        rooms.free->push_back({origin, turn});
                }
            }
    }
    return *rooms.free;
}

/// As RoomMaker::roomOnDecks chooses: the nearest room on any of the decks, the first deck on ties. Only the decks
/// where it fits now, or where the plan lets go of cells, are looked at.
std::optional<RoomPlanner::Found> RoomPlanner::nearestOnDecks(int index, const Map& land) {
    if (land.decks.empty())
        return std::nullopt;
    const int shape = shapeOf(index);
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
            if (map->freeCount() >= std::ssize(shapes[shape]) && !freeRooms(roomsOf(shape, *map), *map).empty()) {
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
    if (!made) {
        const CellTable::Footprint& footprint = footprintOf(shape, map);
        // Tables with columns as long give a footprint the same reach.
        auto [reach, isNew] = reaches.try_emplace({&footprint, map.cells.columnLength()});
        if (isNew)
            reach->second = map.cells.reachOf(footprint);
        made = std::make_unique<Rooms>(footprint, reach->second);
    }
    return *made;
}

const CellTable::Footprint& RoomPlanner::footprintOf(int shape, const Map& map) {
    std::unique_ptr<CellTable::Footprint>& made = footprints[{shape, map.frame}];
    if (!made)
        made = std::make_unique<CellTable::Footprint>(map.frame, shapes[shape]);
    return *made;
}

std::size_t RoomPlanner::FrameHash::operator()(const FrameOfShape& key) const {
    std::size_t hash = static_cast<std::size_t>(key.first) * 2 + (key.second.isCentred ? 1 : 0);
    for (const std::uint32_t word : key.second.bits())
        hash = hash * 1'000'003U ^ word;
    return hash;
}

} // namespace tess
