// Where a footprint has room in the plan being tried: among the cells free now, on any map, and among those that the
// moving pieces let go of.

#include "world/placement/RoomPlanner.h"
#include "world/placement/RoomPlannerParts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <tuple>

namespace tess {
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
        consider(at, [&](std::size_t part) { return map.cells.cellOf(found.footprint, found.reach, at, part); });
    if (isLetGo)
        for (const int held : letGoRooms(shape, map))
            consider((*found.held)[held], [&](std::size_t part) { return found.cellOf(held, part); });
    return nearest;
}

/// Whether a footprint may have room anywhere once the spot is filled, by itself, as the plan being tried lets go of
/// cells on one map alone: among the cells free now, or among those let go there. Where one piece has none, the plan
/// fails whatever the others do.
bool RoomPlanner::mayStepAside(int shape, Map& map) {
    if (hasFreeRoom(shape))
        return true;
    const Rooms& found = roomsOf(shape, map);
    return std::ranges::any_of(letGoRooms(shape, map), [&](int held) {
        for (std::size_t part = 0; part < found.footprint.size(); ++part)
            if (map.taken[found.cellOf(held, part)])
                return false;
        return true;
    });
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
        const CellTable::Footprint& footprint = footprintOf(shape, target);
        if (footprint.hasDistinctCells())
            learnt.cellsNeeded += static_cast<int>(footprint.size());
        if (std::ranges::find(setShapes, shape) == setShapes.end())
            setShapes.push_back(shape);
    }
    // Their rooms lie among the cells free now and those let go, beside the spot's: where those are too few, as on a
    // deck with little more room than the waiting ornament takes, no spot here will do.
    const CellTable::Footprint& spot = footprintOf(waitingShape, target);
    const int spotSize = spot.hasDistinctCells() ? static_cast<int>(spot.size()) : 0;
    int letGoCount = 0;
    for (const int piece : set)
        letGoCount += static_cast<int>(pieces[piece].holds.size());
    learnt.isHopeless = target.freeCount + letGoCount - spotSize < learnt.cellsNeeded;
    if (learnt.isHopeless)
        return;
    for (const int piece : set)
        setMoving(piece);
    learnt.roomCells = CellBits(target.cells.size());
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
    spotCells.resize(spots.footprint.size());
    target.cells.cellsOf(spots.footprint, spots.reach, candidate.at, spotCells.data());
    // Each cell of the spot counts once.
    if (!spots.footprint.hasDistinctCells()) {
        std::ranges::sort(spotCells);
        spotCells.erase(std::unique(spotCells.begin(), spotCells.end()), spotCells.end());
    }
    const auto inSpot = std::ranges::count_if(spotCells, [&](int cell) { return learnt.roomCells.has(cell); });
    return learnt.roomCount - inSpot >= learnt.cellsNeeded;
}

/// Calls `visit` with each group of the held rooms of a footprint whose pieces in the way are all lifted, and with
/// whether it is let go as a whole: where each of those pieces moves, so does all that it holds and carries. Only one
/// that stays, but carries one that moves, or more in the way than a group keeps, leaves cells to look at.
template <class Visit>
void RoomPlanner::forLiftedGroups(const Rooms& rooms, Visit visit) const {
    for (const int piece : lifted) {
        const int first = piece - rooms.lowest;
        if (first < 0 || first + 1 >= std::ssize(rooms.groupStart))
            continue;
        for (int group = rooms.groupStart[first]; group < rooms.groupStart[first + 1]; ++group) {
            const Rooms::Group& found = rooms.groups[group];
            if (std::ranges::all_of(found.bases, [&](int base) { return base < 0 || movingAbove[base] > 0; }))
                visit(found, std::ranges::all_of(found.bases, [&](int base) {
                          return base == -1 || (base >= 0 && pieces[base].isMoving);
                      }));
        }
    }
}

bool RoomPlanner::isLetGo(const Rooms& rooms, const Map& map, int held) const {
    for (std::size_t part = 0; part < rooms.footprint.size(); ++part)
        if (const int cell = rooms.cellOf(held, part); !map.isFreeNow[cell] && map.vacated[cell] == 0)
            return false;
    return true;
}

/// The held rooms of a footprint on a map that the moving pieces free, but for what the plan fills, found once for
/// each set of moving pieces.
const std::vector<int>& RoomPlanner::letGoRooms(int shape, Map& map) {
    const auto key = (static_cast<std::uint64_t>(movingSet) << 40U) | (static_cast<std::uint64_t>(shape) << 20U) |
                     static_cast<std::uint64_t>(map.index);
    auto [known, isNew] = freedRooms.try_emplace(key);
    std::vector<int>& freed = known->second;
    if (!isNew)
        return freed;
    Rooms& rooms = roomsOf(shape, map);
    heldRooms(rooms, map);
    forLiftedGroups(rooms, [&](const Rooms::Group& group, bool isWhole) {
        const auto held = rooms.groupHeld.begin() + group.firstHeld;
        if (isWhole)
            freed.insert(freed.end(), held, held + group.heldCount);
        else
            std::copy_if(held, held + group.heldCount, std::back_inserter(freed),
                         [&](int room) { return isLetGo(rooms, map, room); });
    });
    return freed;
}

/// Adds the cells of the rooms of a footprint on a map that the moving pieces let go of.
void RoomPlanner::addLetGoCells(int shape, Map& map, CellBits& cells) {
    Rooms& rooms = roomsOf(shape, map);
    heldRooms(rooms, map);
    forLiftedGroups(rooms, [&](const Rooms::Group& group, bool isWhole) {
        if (isWhole) {
            cells.add(rooms.groupCells.data() + group.firstWord);
            return;
        }
        for (int held = group.firstHeld; held < group.firstHeld + group.heldCount; ++held)
            if (const int room = rooms.groupHeld[held]; isLetGo(rooms, map, room))
                for (std::size_t part = 0; part < rooms.footprint.size(); ++part)
                    cells.add(rooms.cellOf(room, part));
    });
}

const std::vector<Placement>& RoomPlanner::freeRooms(Rooms& rooms, const Map& map) {
    if (!rooms.free) {
        rooms.free.emplace();
        // Where the first part lies on the origin in every turn, as it does for most footprints, a taken cell there is
        // looked at once for all turns.
        const std::size_t size = rooms.footprint.size();
        bool isAnchored = rooms.reach.isNear;
        for (int turn = 0; isAnchored && turn < kTurnCount; ++turn)
            isAnchored = rooms.reach.of(turn, size)[0] == 0;
        if (map.freeCount >= static_cast<int>(size))
            for (int origin = 0; origin < map.cells.size(); ++origin) {
                if (isAnchored && !map.isFreeNow[map.cells.cellOf(rooms.footprint, rooms.reach, {origin, 0}, 0)])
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

const std::vector<Placement>& RoomPlanner::heldRooms(Rooms& rooms, const Map& map) {
    if (rooms.held)
        return *rooms.held;
    const CellTable::Footprint& footprint = rooms.footprint;
    const std::size_t size = footprint.size();
    std::vector<Placement>& held = rooms.held.emplace();
    std::vector<int>& cells = rooms.heldCells;
    const auto placements = static_cast<std::size_t>(map.cells.size()) * kTurnCount;
    held.reserve(placements);
    using Key = std::array<int, kBases>;
    std::vector<Key> bases;
    bases.reserve(placements);
    std::vector<int> firsts;
    firsts.reserve(placements);
    cells.reserve(placements * size);
    std::vector<int> placed(size);
    std::vector<int> turns;
    for (int turn = 0; turn < kTurnCount; ++turn)
        if (footprint.repeats(turn) < 0)
            turns.push_back(turn);
    const int* basesOf = map.base.data();
    for (int origin = 0; origin < map.cells.size(); ++origin)
        for (const int turn : turns) {
            // The lowest pieces in the way: the first few, and past those only that there are more.
            std::array<int, kBases> inTheWay{-1, -1, -1, -1};
            std::size_t ways = 0;
            const CellTable::Under under = map.cells.under(footprint, rooms.reach, {origin, turn});
            std::size_t part = 0;
            // Most parts lie on the piece that the one before lies on.
            int last = Map::kFree;
            for (; part < size; ++part) {
                const int cell = under[part];
                if (cell < 0)
                    break;
                placed[part] = cell;
                const int base = basesOf[cell];
                if (base == Map::kBlocked)
                    break;
                if (base == Map::kFree || base == last || ways > kBases)
                    continue;
                last = base;
                const auto kept = inTheWay.begin() + std::ptrdiff_t(std::min(ways, kBases));
                if (std::find(inTheWay.begin(), kept, base) == kept) {
                    if (ways < kBases)
                        inTheWay.at(ways) = base;
                    ++ways;
                }
            }
            if (part < size || ways == 0)
                continue;
            cells.insert(cells.end(), placed.begin(), placed.end());
            held.push_back({origin, turn});
            firsts.push_back(inTheWay.front());
            if (ways > kBases)
                inTheWay.fill(-2);
            bases.push_back(inTheWay);
        }
    if (firsts.empty())
        return held;
    // Gathered by the first piece in their way, in the order of the map, and then by all that they keep.
    const auto [lowest, highest] = std::ranges::minmax(firsts);
    rooms.lowest = lowest;
    std::vector<int> start(static_cast<std::size_t>(highest - lowest) + 2, 0);
    for (const int first : firsts)
        ++start[first - lowest + 1];
    for (std::size_t first = 1; first < start.size(); ++first)
        start[first] += start[first - 1];
    std::vector<int>& order = rooms.groupHeld;
    order.resize(firsts.size());
    std::vector<int> next(start.begin(), start.end() - 1);
    for (std::size_t room = 0; room < firsts.size(); ++room)
        order[next[firsts[room] - lowest]++] = static_cast<int>(room);
    rooms.groupStart.assign(start.size(), 0);
    // Sorted by a word made of the pieces first, which is quicker to tell apart.
    std::vector<std::uint64_t> keys(bases.size());
    std::ranges::transform(bases, keys.begin(), [](const Key& key) {
        std::uint64_t word = 0;
        for (const int base : key)
            word = word * 1'000'003U + static_cast<std::uint32_t>(base);
        return word;
    });
    rooms.groups.reserve(held.size());
    const std::size_t words = CellBits::wordsFor(map.cells.size());
    for (std::size_t first = 0; first + 1 < start.size(); ++first) {
        const auto from = order.begin() + start[first];
        const auto to = order.begin() + start[first + 1];
        std::sort(from, to,
                  [&](int a, int b) { return std::tie(keys[a], bases[a], a) < std::tie(keys[b], bases[b], b); });
        for (auto room = from; room != to; ++room) {
            if (room == from || bases[*room] != bases[*(room - 1)]) {
                Rooms::Group& group = rooms.groups.emplace_back();
                group.bases = bases[*room];
                group.firstHeld = static_cast<int>(room - order.begin());
                group.firstWord = rooms.groupCells.size();
                rooms.groupCells.resize(rooms.groupCells.size() + words);
                ++rooms.groupStart[first + 1];
            }
            Rooms::Group& group = rooms.groups.back();
            ++group.heldCount;
            std::uint64_t* bits = rooms.groupCells.data() + group.firstWord;
            for (std::size_t part = 0; part < size; ++part)
                CellBits::add(bits, rooms.cellOf(*room, part));
        }
    }
    for (std::size_t first = 1; first < rooms.groupStart.size(); ++first)
        rooms.groupStart[first] += rooms.groupStart[first - 1];
    return held;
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
        made = std::make_unique<Rooms>(footprintOf(shape, map), map.cells);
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
