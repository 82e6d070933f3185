#include "world/placement/RoomMaker.h"

#include "economy/save/records/UserOrnamentInfo.h"
#include "framework/utils/ConvertUtils.h"
#include "world/hex/HexTools.h"
#include "world/placement/LandEntity.h"
#include "world/placement/MapEntity.h"
#include "world/placement/OrnamentPosTrigger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

namespace tess {
namespace {

constexpr int kTurnCount = static_cast<int>(OrnamentEntity::kTurns.size());
/// How near a point must lie to the middle of a hexagon to stand for it, in units of the world.
constexpr float kOnTheGrid = 1e-3F;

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

bool isOnTheGrid(Vec3 localPoint, Hex hex) {
    const Vec3 middle = HexTools::ToPixel(hex, MapEntity::kCellSize, HexType::Odd_q);
    return std::abs(middle.x - localPoint.x) < kOnTheGrid && std::abs(middle.z - localPoint.z) < kOnTheGrid;
}

/// A spot and turn of a footprint on a map: the index of the cell under its origin, and of the turn in kTurns.
struct Placement {
    int origin = 0;
    int turn = 0;
};

/// A land's cells as a plan sees them: which are free now, which piece standing on the land holds each of the others,
/// and which the plan fills or lets go of. A cell is found by its hexagon in a table of the grid rather than through
/// the map's transform.
struct Grid {
    Grid(const RoomMaker::Island& island, int index) : island(&island), map(island.land->MapEntity()), index(index) {
        for (const Handle<OrnamentPosItem>& cell : map->cells()) {
            const Vec3 local = cell->node().localPosition();
            const Hex hex = MapEntity::hexAt(local);
            cells.push_back(cell.get());
            places.push_back(cell->node().position());
            locals.push_back(local);
            hexes.push_back(hex);
            isCentred = isCentred && isOnTheGrid(local, hex);
            isFreeNow.push_back(cell->isFree());
        }
        freeCount = static_cast<int>(std::ranges::count(isFreeNow, true));
        taken.assign(cells.size(), false);
        vacated.assign(cells.size(), 0);

        if (cells.empty())
            return;
        const auto [left, right] = std::ranges::minmax(hexes, {}, &Hex::x);
        const auto [near, far] = std::ranges::minmax(hexes, {}, &Hex::z);
        low = {left.x, 0, near.z};
        columns = right.x - left.x + 1;
        rows = far.z - near.z + 1;
        table.assign(static_cast<std::size_t>(columns) * rows, -1);
        // Of two cells in one place the first is found, as on the map.
        for (int cell = static_cast<int>(cells.size()) - 1; cell >= 0; --cell)
            table[slot(hexes[cell])] = cell;
    }

    LandEntity& land() const { return *island->land; }

    /// The cell of a hexagon, or -1 off the map.
    int find(Hex hex) const {
        const int column = hex.x - low.x;
        const int row = hex.z - low.z;
        return column < 0 || row < 0 || column >= columns || row >= rows ? -1 : table[slot(hex)];
    }
    /// -1 for a cell of another map.
    int indexOf(const OrnamentPosItem& cell) const {
        const int found = find(MapEntity::hexAt(cell.node().localPosition()));
        if (found >= 0 && cells[found] == &cell)
            return found;
        const auto other = std::ranges::find(cells, &cell);
        return other == cells.end() ? -1 : static_cast<int>(other - cells.begin());
    }

    /// Free once the plan is carried out.
    bool isFree(int cell) const { return !taken[cell] && (isFreeNow[cell] || vacated[cell] > 0); }
    /// The piece standing on the land that holds each cell or carries what does: null for a free cell and for one that
    /// something standing elsewhere holds. Found when the grid is first planned on.
    const std::vector<OrnamentEntity*>& standing(const OrnamentEntity& waiting) {
        if (standingOn.empty() && !cells.empty()) {
            standingOn.assign(cells.size(), nullptr);
            for (std::size_t cell = 0; cell < cells.size(); ++cell)
                forHolderAndCarriers(*cells[cell], [&](OrnamentEntity& ornament) {
                    if (ornament.support() == island->land && &ornament != &waiting)
                        standingOn[cell] = &ornament;
                });
        }
        return standingOn;
    }

    const RoomMaker::Island* island;
    const MapEntity* map;
    int index = 0;
    std::vector<OrnamentPosItem*> cells;
    std::vector<Vec3> places;
    std::vector<Vec3> locals;
    std::vector<Hex> hexes;
    /// Whether every cell lies in the middle of its hexagon, so that a footprint along the grid is found by steps.
    bool isCentred = true;
    std::vector<char> isFreeNow;
    int freeCount = 0;

    /// The plan's cells: those that it fills, and for each how many of the moving pieces hold it or carry what does.
    std::vector<char> taken;
    std::vector<int> vacated;
    /// The cells that the plan has let go of, as they were first let go.
    std::vector<int> lettingGo;

private:
    std::size_t slot(Hex hex) const { return static_cast<std::size_t>(hex.x - low.x) * rows + (hex.z - low.z); }

    Hex low;
    int columns = 0;
    int rows = 0;
    std::vector<int> table;
    std::vector<OrnamentEntity*> standingOn;
};

/// A footprint on one map: where each of its cells lies from its origin in the map's own space, in each turn, and the
/// same as steps on the grid where every cell lies along it.
struct Steps {
    std::array<std::vector<Vec3>, kTurnCount> offsets;
    std::array<std::vector<Hex>, kTurnCount> hexes;
    bool isOnGrid = true;
    std::size_t size() const { return offsets.front().size(); }
};

int cellOf(const Grid& grid, const Steps& steps, Placement at, std::size_t part) {
    if (steps.isOnGrid)
        return grid.find(grid.hexes[at.origin] + steps.hexes[at.turn][part]);
    return grid.find(MapEntity::hexAt(grid.locals[at.origin] + steps.offsets[at.turn][part]));
}

/// Calls `visit` with each cell of a placement until it says no. False then, and where a cell is off the map.
template <class Visit>
bool allCellsOf(const Grid& grid, const Steps& steps, Placement at, Visit visit) {
    for (std::size_t part = 0; part < steps.size(); ++part)
        if (const int cell = cellOf(grid, steps, at, part); cell < 0 || !visit(cell))
            return false;
    return true;
}

} // namespace

/// Works out a Way over the whole tank without moving anything. Every spot of the waiting ornament is tried, so what it
/// learns of the tank is kept: the rooms that each footprint has among the cells free now, on each land, are found
/// once, and a plan that fails is undone cell by cell rather than begun anew.
class RoomMaker::Planner {
public:
    explicit Planner(const RoomMaker& maker) : maker(maker) {
        grids.reserve(maker.tank.size());
        for (const Island& island : maker.tank)
            if (island.land && island.land->MapEntity())
                grids.push_back(std::make_unique<Grid>(island, static_cast<int>(grids.size())));
    }

    std::optional<Way> find() {
        std::vector<Grid*> targets;
        for (const auto& grid : grids)
            if (!maker.home || &grid->land() == maker.home)
                targets.push_back(grid.get());
        std::ranges::stable_sort(targets, {}, [&](const Grid* grid) {
            return glm::distance(grid->land().node().position(), maker.waiting.node().position());
        });
        for (Grid* target : targets)
            if (std::optional<Way> way = aside(*target))
                return way;
        if (maker.spot && !targets.empty())
            return layout(*targets.front());
        return std::nullopt;
    }

private:
    struct Piece {
        int shape = 0;
        std::size_t size = 0;
        /// The cells that it and those on it hold, by grid and cell.
        std::vector<std::pair<int, int>> holds;
        /// The `uniqueID`s of it and those on it.
        std::vector<std::int64_t> stack;
    };
    struct Candidate {
        Placement at;
        std::size_t first = 0;
        std::size_t count = 0;
        float distance = 0;
    };

    /// Moves aside what stands in the way at a spot on a land, trying the spots with fewest in the way first.
    std::optional<Way> aside(Grid& grid) {
        const std::vector<Candidate> found = candidates(grid);
        for (const Candidate& candidate : found) {
            reset();
            if (plan(grid, candidate))
                return Way{moves, &grid.land(),
                           OrnamentEntity::Room{grid.cells[candidate.at.origin], turnOf(candidate.at)}};
        }
        reset();
        return std::nullopt;
    }

    /// Every spot and turn of the waiting ornament on a land where each cell is free or held by a piece that stands
    /// on the land, fewest in the way first, then nearest to where it would start.
    std::vector<Candidate> candidates(Grid& grid) {
        const Steps& steps = stepsOf(shapeOf(maker.waiting), grid);
        const std::vector<OrnamentEntity*>& standing = grid.standing(maker.waiting);
        const Vec3 start = startingPlace();
        std::vector<Candidate> found;
        inTheWay.clear();
        for (int origin = 0; origin < std::ssize(grid.cells); ++origin)
            for (int turn = 0; turn < kTurnCount; ++turn) {
                const Candidate candidate{{origin, turn}, inTheWay.size()};
                const bool isMovable = allCellsOf(grid, steps, candidate.at, [&](int cell) {
                    if (grid.isFreeNow[cell])
                        return true;
                    OrnamentEntity* piece = standing[cell];
                    if (piece && std::find(inTheWay.begin() + std::ptrdiff_t(candidate.first), inTheWay.end(), piece) ==
                                     inTheWay.end())
                        inTheWay.push_back(piece);
                    return piece != nullptr;
                });
                if (isMovable)
                    found.push_back({candidate.at, candidate.first, inTheWay.size() - candidate.first,
                                     glm::distance(grid.places[origin], start)});
                else
                    inTheWay.resize(candidate.first);
            }
        std::ranges::stable_sort(
            found, {}, [](const Candidate& candidate) { return std::pair(candidate.count, candidate.distance); });
        return found;
    }

    bool plan(Grid& grid, const Candidate& candidate) {
        allCellsOf(grid, stepsOf(shapeOf(maker.waiting), grid), candidate.at, [&](int cell) {
            take(grid, cell);
            return true;
        });
        std::vector<OrnamentEntity*> pieces;
        for (std::size_t index = 0; index < candidate.count; ++index)
            pieces.push_back(inTheWay[candidate.first + index]);
        for (OrnamentEntity* piece : pieces)
            setMoving(*piece);
        largestFirst(pieces);
        return std::ranges::all_of(pieces, [&](OrnamentEntity* piece) { return placeAside(*piece, grid); });
    }

    /// The island's own go to their spots in the layout, and the waiting ornament to its own.
    std::optional<Way> layout(Grid& grid) {
        reset();
        const auto reserve = [&](const OrnamentEntity& piece, const UserOrnamentInfo& pose) {
            const std::vector<OrnamentPosItem*> cells = piece.cellsUnder(*grid.map, grid.land(), pose);
            for (const OrnamentPosItem* cell : cells)
                if (const int index = grid.indexOf(*cell); index >= 0)
                    take(grid, index);
            return !cells.empty();
        };
        if (!reserve(maker.waiting, *maker.spot))
            return std::nullopt;
        for (const auto& [piece, pose] : maker.layoutSpots) {
            if (!reserve(*piece, *pose))
                return std::nullopt;
            moves.push_back({.piece = piece, .pose = pose});
            setMoving(*piece);
        }

        std::vector<OrnamentEntity*> pieces;
        for (OrnamentEntity* piece : grid.land().riders())
            if (piece != &maker.waiting && !moving.contains(piece) &&
                std::ranges::any_of(piece->heldCells(), [&](const OrnamentPosItem* cell) {
                    const int index = grid.indexOf(*cell);
                    return index >= 0 && grid.taken[index];
                }))
                pieces.push_back(piece);
        for (OrnamentEntity* piece : pieces)
            setMoving(*piece);
        // A cell that stays held, by a piece that stands on another and reaches down to the land, leaves the layout no
        // room.
        const bool isVacated = std::ranges::all_of(filled, [&](const std::pair<int, int>& cell) {
            const Grid& on = *grids[cell.first];
            return on.isFreeNow[cell.second] || on.vacated[cell.second] > 0;
        });
        largestFirst(pieces);
        if (!isVacated || !std::ranges::all_of(pieces, [&](OrnamentEntity* piece) { return placeAside(*piece, grid); }))
            return std::nullopt;
        return Way{moves, &grid.land(), std::nullopt};
    }

    /// Finds the nearest room for a piece where the plan leaves one: on the land where room is made for the island's
    /// own, else on the nearest land that has any.
    bool placeAside(OrnamentEntity& piece, Grid& target) {
        std::vector<Grid*> lands;
        if (staysOn(piece, target)) {
            lands.push_back(&target);
        } else {
            for (const auto& grid : grids)
                if (grid->freeCount > 0 || !grid->lettingGo.empty())
                    lands.push_back(grid.get());
            std::ranges::stable_sort(lands, {}, [&](const Grid* grid) {
                return glm::distance(grid->land().node().position(), piece.node().position());
            });
        }
        for (Grid* grid : lands)
            if (const std::optional<Placement> room = nearestRoom(piece, *grid)) {
                allCellsOf(*grid, stepsOf(shapeOf(piece), *grid), *room, [&](int cell) {
                    take(*grid, cell);
                    return true;
                });
                moves.push_back({.piece = &piece, .room = {grid->cells[room->origin], turnOf(*room)}});
                return true;
            }
        return false;
    }

    /// As OrnamentEntity::findRoom chooses, with the plan's cells: the nearest to where the piece stands, the first
    /// cell of the map on ties, and the smaller turn.
    std::optional<Placement> nearestRoom(const OrnamentEntity& piece, Grid& grid) {
        const int shape = shapeOf(piece);
        const Steps& steps = stepsOf(shape, grid);
        const Vec3 place = piece.node().position();
        std::optional<Placement> nearest;
        float nearestDistance = std::numeric_limits<float>::max();
        const auto consider = [&](Placement at, bool isAllFreeNow) {
            const float distance = glm::distance(grid.places[at.origin], place);
            if (nearest &&
                std::tuple(distance, at.origin, at.turn) >= std::tuple(nearestDistance, nearest->origin, nearest->turn))
                return;
            if (allCellsOf(grid, steps, at,
                           [&](int cell) { return isAllFreeNow ? !grid.taken[cell] : grid.isFree(cell); })) {
                nearest = at;
                nearestDistance = distance;
            }
        };
        if (grid.freeCount > 0)
            for (const Placement at : freeRoomsOf(shape, grid))
                consider(at, true);
        for (const int cell : grid.lettingGo)
            if (!grid.isFreeNow[cell] && grid.isFree(cell))
                for (const Placement at : coveringOf(shape, grid)[cell])
                    consider(at, false);
        return nearest;
    }

    /// The rooms of a footprint on a land among the cells free now, found once.
    const std::vector<Placement>& freeRoomsOf(int shape, const Grid& grid) {
        auto [found, isNew] = freeRooms.try_emplace({shape, grid.index});
        if (isNew) {
            const Steps& steps = stepsOf(shape, grid);
            for (int origin = 0; origin < std::ssize(grid.cells); ++origin)
                for (int turn = 0; turn < kTurnCount; ++turn)
                    if (allCellsOf(grid, steps, {origin, turn}, [&](int cell) { return grid.isFreeNow[cell] != 0; }))
                        found->second.push_back({origin, turn});
        }
        return found->second;
    }

    /// For each cell of a land, the placements of a footprint that cover it, found once.
    const std::vector<std::vector<Placement>>& coveringOf(int shape, const Grid& grid) {
        auto [found, isNew] = covering.try_emplace({shape, grid.index});
        if (isNew) {
            found->second.resize(grid.cells.size());
            const Steps& steps = stepsOf(shape, grid);
            std::vector<int> cells;
            for (int origin = 0; origin < std::ssize(grid.cells); ++origin)
                for (int turn = 0; turn < kTurnCount; ++turn) {
                    cells.clear();
                    if (allCellsOf(grid, steps, {origin, turn}, [&](int cell) {
                            cells.push_back(cell);
                            return true;
                        }))
                        for (const int cell : cells)
                            found->second[cell].push_back({origin, turn});
                }
        }
        return found->second;
    }

    /// Pieces of one footprint share what is found of it. The footprint is told by where its cells lie.
    int shapeOf(const OrnamentEntity& piece) { return pieceOf(piece).shape; }

    Piece& pieceOf(const OrnamentEntity& ornament) {
        auto [found, isNew] = pieces.try_emplace(&ornament);
        if (!isNew)
            return found->second;
        Piece& piece = found->second;
        std::vector<Vec3> offsets = ornament.footprint();
        piece.size = ornament.heldCells().size();
        // The origin first, the cell that a crowded land most often has taken.
        std::stable_partition(offsets.begin(), offsets.end(), [](Vec3 offset) { return offset == Vec3(0); });
        std::vector<long> key;
        for (const Vec3& offset : offsets)
            for (int axis = 0; axis < 3; ++axis)
                key.push_back(std::lround(offset[axis] / kOnTheGrid));
        const auto [shape, isNewShape] = shapeIds.try_emplace(std::move(key), static_cast<int>(shapes.size()));
        if (isNewShape)
            shapes.push_back(std::move(offsets));
        piece.shape = shape->second;

        for (const OrnamentEntity* carried : ornament.node().getAllInChildren<OrnamentEntity>()) {
            piece.stack.push_back(carried->uniqueID());
            for (const OrnamentPosItem* cell : carried->heldCells())
                for (const auto& grid : grids)
                    if (cell->OrginParent().get() == &grid->land())
                        if (const int index = grid->indexOf(*cell); index >= 0)
                            piece.holds.emplace_back(grid->index, index);
        }
        return piece;
    }

    const Steps& stepsOf(int shape, const Grid& grid) {
        auto [found, isNew] = steps.try_emplace({shape, grid.index});
        if (isNew) {
            Steps& made = found->second;
            const Node& map = grid.map->node();
            const Vec3 origin = map.position();
            const Vec3 local = map.inverseTransformPoint(origin);
            made.isOnGrid = grid.isCentred;
            for (int turn = 0; turn < kTurnCount; ++turn)
                for (const Vec3& offset : shapes[shape]) {
                    const Vec3 turned =
                        map.inverseTransformPoint(origin + angleAxis(OrnamentEntity::kTurns[turn], kUp) * offset) -
                        local;
                    const Hex step = MapEntity::hexAt(turned);
                    made.offsets[turn].push_back(turned);
                    made.hexes[turn].push_back(step);
                    made.isOnGrid = made.isOnGrid && isOnTheGrid(turned, step);
                }
        }
        return found->second;
    }

    /// Whether a piece, or something that it carries, is the island's own where room is made, and so stays there.
    bool staysOn(const OrnamentEntity& piece, const Grid& target) {
        return std::ranges::any_of(pieceOf(piece).stack,
                                   [&](std::int64_t uniqueID) { return target.island->own.contains(uniqueID); });
    }

    void take(Grid& grid, int cell) {
        if (!grid.taken[cell]) {
            grid.taken[cell] = true;
            filled.emplace_back(grid.index, cell);
        }
    }

    void setMoving(const OrnamentEntity& piece) {
        if (!moving.insert(&piece).second)
            return;
        for (const auto& [index, cell] : pieceOf(piece).holds) {
            Grid& grid = *grids[index];
            if (grid.vacated[cell]++ == 0) {
                grid.lettingGo.push_back(cell);
                letGo.emplace_back(index, cell);
            }
        }
    }

    void largestFirst(std::vector<OrnamentEntity*>& ordered) {
        std::ranges::stable_sort(ordered, std::greater(),
                                 [&](const OrnamentEntity* piece) { return pieceOf(*piece).size; });
    }

    void reset() {
        for (const auto& [index, cell] : filled)
            grids[index]->taken[cell] = false;
        for (const auto& [index, cell] : letGo) {
            grids[index]->vacated[cell] = 0;
            grids[index]->lettingGo.clear();
        }
        filled.clear();
        letGo.clear();
        moving.clear();
        moves.clear();
    }

    static float turnOf(Placement at) { return OrnamentEntity::kTurns.at(at.turn); }

    Vec3 startingPlace() const {
        return maker.spot ? maker.home->node().transformPoint(ConvertUtils::StringToVector3(maker.spot->localPosition))
                          : maker.waiting.node().position();
    }

    const RoomMaker& maker;
    std::vector<std::unique_ptr<Grid>> grids;
    std::unordered_map<const OrnamentEntity*, Piece> pieces;
    std::map<std::vector<long>, int> shapeIds;
    std::vector<std::vector<Vec3>> shapes;
    std::map<std::pair<int, int>, Steps> steps;
    std::map<std::pair<int, int>, std::vector<Placement>> freeRooms;
    std::map<std::pair<int, int>, std::vector<std::vector<Placement>>> covering;
    /// The pieces in the way of every candidate, one after another.
    std::vector<OrnamentEntity*> inTheWay;

    // The plan being tried.
    std::vector<Move> moves;
    std::unordered_set<const OrnamentEntity*> moving;
    std::vector<std::pair<int, int>> filled;
    std::vector<std::pair<int, int>> letGo;
};

void RoomMaker::Moves::keep() const {
    for (const Before& moved : before)
        if (moved.piece && moved.piece->support()) {
            moved.piece->settleOn(*moved.piece->support(), true);
            moved.piece->recordOrnaments();
        }
}

// All let go before any takes, as the footprint's triggers do.
void RoomMaker::Moves::undo() const {
    for (const Before& moved : before)
        if (moved.piece)
            moved.piece->releaseCells();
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

void RoomMaker::Moves::add(Moves later) {
    before.insert(before.end(), later.before.begin(), later.before.end());
}

RoomMaker::RoomMaker(OrnamentEntity& waiting, std::vector<Island> tank, LandEntity* home, const UserOrnamentInfo* spot)
    : waiting(waiting), tank(std::move(tank)), home(home), spot(home ? spot : nullptr) {
    const auto island = std::ranges::find(this->tank, home, &Island::land);
    if (island == this->tank.end())
        return;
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

std::optional<RoomMaker::Moves> RoomMaker::makeRoom() {
    waiting.releaseCells();
    const std::optional<Way> way = findWay();
    if (!way)
        return std::nullopt;
    Moves moves = carryOut(*way);
    if (way->room) {
        waiting.moveInto(*way->room);
    } else {
        waiting.node().setParent(&way->land->node());
        waiting.takePose(*spot);
    }
    return moves;
}

bool RoomMaker::canMakeRoom() {
    waiting.releaseCells();
    return findWay().has_value();
}

std::optional<RoomMaker::Way> RoomMaker::findWay() const {
    return Planner(*this).find();
}

// All let go before any takes, as the footprint's triggers do.
RoomMaker::Moves RoomMaker::carryOut(const Way& way) const {
    Moves moves;
    for (const Move& move : way.moves) {
        const Node& node = move.piece->node();
        moves.before.push_back(
            {move.piece, move.piece->support(), node.localPosition(), node.localRotation(), node.localScale()});
        move.piece->releaseCells();
    }
    for (const Move& move : way.moves) {
        OrnamentEntity& piece = *move.piece;
        if (move.pose) {
            piece.node().setParent(&way.land->node());
            piece.takePose(*move.pose);
        } else {
            piece.moveInto(move.room);
        }
        piece.takeCellsOn(move.pose ? *way.land : *move.room.cell->OrginParent());
    }
    return moves;
}

} // namespace tess
