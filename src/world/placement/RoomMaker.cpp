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

/// Calls `visit` with the ornament that holds a cell, and then with each that carries it, the lowest last. Nothing
/// above a land carries an ornament, so the search ends at the cell's.
template <class Visit>
void forHolderAndCarriers(const OrnamentPosItem& cell, const Node& land, Visit visit) {
    const OrnamentEntity* holder = cell.curOrnamentPosTrigger ? cell.curOrnamentPosTrigger->ornament() : nullptr;
    for (Node* node = holder ? &holder->node() : nullptr; node && node != &land; node = node->parent())
        if (auto* ornament = node->get<OrnamentEntity>())
            visit(*ornament);
}

std::vector<OrnamentEntity*> piecesOn(const LandEntity& land, const OrnamentEntity& except) {
    std::vector<OrnamentEntity*> pieces = land.node().getAllInChildren<OrnamentEntity>();
    std::erase(pieces, &except);
    return pieces;
}

/// The pieces with a deck that stand on a support, however high in a stack. Only a deck carries pieces, so the models
/// of the others are not looked into.
void addDecksOn(const Node& support, const OrnamentEntity& except, std::vector<const OrnamentEntity*>& decks) {
    for (const Node& child : support.children())
        if (const auto* piece = child.get<OrnamentEntity>(); piece && piece->MapEntity()) {
            if (piece != &except)
                decks.push_back(piece);
            addDecksOn(child, except, decks);
        }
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
    /// The piece standing on the land that holds each cell or carries what does, by its index in the plan: -1 for a
    /// free cell and for one that something standing elsewhere holds.
    std::vector<int> standing;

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
/// learns of the tank is kept: which piece holds each cell, the rooms that each footprint has among the cells free now
/// on each land, found once, and a plan that fails is undone cell by cell rather than begun anew. A spot is tried only
/// where the cells left free, with those that its pieces let go, could hold those pieces at all.
class RoomMaker::Planner {
public:
    explicit Planner(const RoomMaker& maker) : maker(maker) {
        grids.reserve(maker.tank.size());
        for (const Island& island : maker.tank)
            if (island.land && island.land->MapEntity())
                grids.push_back(std::make_unique<Grid>(island, static_cast<int>(grids.size())));
        for (const auto& grid : grids) {
            freeCells += grid->freeCount;
            grid->standing.assign(grid->cells.size(), -1);
            for (int cell = 0; cell < std::ssize(grid->cells); ++cell) {
                bool isHolder = true;
                forHolderAndCarriers(*grid->cells[cell], grid->land().node(), [&](OrnamentEntity& ornament) {
                    Piece& piece = pieces[indexOf(ornament)];
                    piece.holds.emplace_back(grid->index, cell);
                    piece.size += std::exchange(isHolder, false) ? 1 : 0;
                    if (ornament.support() == &grid->land() && &ornament != &maker.waiting)
                        grid->standing[cell] = indexOf(ornament);
                });
            }
        }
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
        OrnamentEntity* entity = nullptr;
        /// The cells of the lands that it holds itself.
        int size = 0;
        /// The cells of the lands that it and those on it hold, by grid and cell.
        std::vector<std::pair<int, int>> holds;
        std::optional<int> shape;
        /// The `uniqueID`s of it and those on it.
        std::optional<std::vector<std::int64_t>> stack;
        bool isMoving = false;
    };
    struct Candidate {
        Placement at;
        std::size_t first = 0;
        std::size_t count = 0;
        float distance = 0;
        /// Whether its pieces let go of cells beyond it.
        bool freesMore = false;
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
    /// on the land, and the cells left free could hold those pieces, fewest in the way first, then nearest to where
    /// it would start.
    std::vector<Candidate> candidates(const Grid& grid) {
        const Steps& steps = stepsOf(shapeOf(indexOf(maker.waiting)), grid);
        const Vec3 start = startingPlace();
        std::vector<Candidate> found;
        inTheWay.clear();
        // What a spot leaves free comes to the cells free now, less the spot, with what its pieces let go beyond
        // their own cells. Where even all that the land's pieces could let go leaves too few, no spot here will do.
        if (freeCells + cellsCarriedOn(grid) < static_cast<int>(steps.size()))
            return found;
        for (int origin = 0; origin < std::ssize(grid.cells); ++origin)
            for (int turn = 0; turn < kTurnCount; ++turn) {
                Candidate candidate{{origin, turn}, inTheWay.size()};
                int held = 0;
                int freeUnder = 0;
                const bool isMovable = allCellsOf(grid, steps, candidate.at, [&](int cell) {
                    if (grid.isFreeNow[cell]) {
                        ++freeUnder;
                        return true;
                    }
                    const int piece = grid.standing[cell];
                    if (piece >= 0 && std::find(inTheWay.begin() + std::ptrdiff_t(candidate.first), inTheWay.end(),
                                                piece) == inTheWay.end())
                        inTheWay.push_back(piece);
                    ++held;
                    return piece >= 0;
                });
                int letGoBeyond = -held;
                int needed = 0;
                for (std::size_t index = candidate.first; isMovable && index < inTheWay.size(); ++index) {
                    letGoBeyond += static_cast<int>(pieces[inTheWay[index]].holds.size());
                    needed += pieces[inTheWay[index]].size;
                }
                if (isMovable && freeCells - freeUnder + letGoBeyond >= needed) {
                    candidate.count = inTheWay.size() - candidate.first;
                    candidate.distance = glm::distance(grid.places[origin], start);
                    candidate.freesMore = letGoBeyond > 0;
                    found.push_back(candidate);
                } else {
                    inTheWay.resize(candidate.first);
                }
            }
        std::ranges::stable_sort(
            found, {}, [](const Candidate& candidate) { return std::pair(candidate.count, candidate.distance); });
        return found;
    }

    /// The cells of the lands that the pieces standing on a land carry, beyond their own.
    int cellsCarriedOn(const Grid& grid) const {
        int carried = 0;
        std::vector<char> isCounted(pieces.size(), false);
        for (const int piece : grid.standing)
            if (piece >= 0 && !std::exchange(isCounted[piece], true))
                carried += static_cast<int>(pieces[piece].holds.size()) - pieces[piece].size;
        return carried;
    }

    bool plan(Grid& grid, const Candidate& candidate) {
        std::vector<int> ordered;
        for (std::size_t index = 0; index < candidate.count; ++index)
            ordered.push_back(inTheWay[candidate.first + index]);
        // Where nothing beyond the spot is let go, a piece with no room among the cells free now has none at all.
        if (!candidate.freesMore &&
            !std::ranges::all_of(ordered, [&](int piece) { return hasFreeRoom(shapeOf(piece)); }))
            return false;

        allCellsOf(grid, stepsOf(shapeOf(indexOf(maker.waiting)), grid), candidate.at, [&](int cell) {
            take(grid, cell);
            return true;
        });
        for (const int piece : ordered)
            setMoving(piece);
        largestFirst(ordered);
        return std::ranges::all_of(ordered, [&](int piece) { return placeAside(piece, grid); });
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
            setMoving(indexOf(*piece));
        }

        std::vector<int> inTheLayout;
        for (OrnamentEntity* piece : grid.land().riders())
            if (const int index = indexOf(*piece);
                piece != &maker.waiting && !pieces[index].isMoving &&
                std::ranges::any_of(piece->heldCells(), [&](const OrnamentPosItem* cell) {
                    const int held = grid.indexOf(*cell);
                    return held >= 0 && grid.taken[held];
                }))
                inTheLayout.push_back(index);
        for (const int piece : inTheLayout)
            setMoving(piece);
        // A cell that stays held, by a piece that stands on another and reaches down to the land, leaves the layout no
        // room.
        const bool isVacated = std::ranges::all_of(filled, [&](const std::pair<int, int>& cell) {
            const Grid& on = *grids[cell.first];
            return on.isFreeNow[cell.second] || on.vacated[cell.second] > 0;
        });
        largestFirst(inTheLayout);
        if (!isVacated || !std::ranges::all_of(inTheLayout, [&](int piece) { return placeAside(piece, grid); }))
            return std::nullopt;
        return Way{moves, &grid.land(), std::nullopt};
    }

    /// Finds the nearest room for a piece where the plan leaves one: on the land where room is made for the island's
    /// own, else on the nearest land that has any.
    bool placeAside(int index, Grid& target) {
        const OrnamentEntity& piece = *pieces[index].entity;
        std::vector<Grid*> lands;
        if (staysOn(index, target)) {
            lands.push_back(&target);
        } else {
            for (const auto& grid : grids)
                if (mayHaveRoom(*grid))
                    lands.push_back(grid.get());
            std::ranges::stable_sort(lands, {}, [&](const Grid* grid) {
                return glm::distance(grid->land().node().position(), piece.node().position());
            });
        }
        for (Grid* grid : lands)
            if (const std::optional<Placement> room = nearestRoom(index, *grid)) {
                allCellsOf(*grid, stepsOf(shapeOf(index), *grid), *room, [&](int cell) {
                    take(*grid, cell);
                    return true;
                });
                moves.push_back({.piece = pieces[index].entity, .room = {grid->cells[room->origin], turnOf(*room)}});
                return true;
            }
        return false;
    }

    /// Whether the plan leaves a land any cell that is free.
    static bool mayHaveRoom(const Grid& grid) {
        return grid.freeCount > 0 || std::ranges::any_of(grid.lettingGo, [&](int cell) { return !grid.taken[cell]; });
    }

    /// As OrnamentEntity::findRoom chooses, with the plan's cells: the nearest to where the piece stands, the first
    /// cell of the map on ties, and the smaller turn.
    std::optional<Placement> nearestRoom(int index, Grid& grid) {
        if (!mayHaveRoom(grid))
            return std::nullopt;
        const int shape = shapeOf(index);
        const Steps& steps = stepsOf(shape, grid);
        const Vec3 place = pieces[index].entity->node().position();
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

    /// Whether a footprint has room among the cells free now on any land.
    bool hasFreeRoom(int shape) {
        auto [found, isNew] = hasFreeRooms.try_emplace(shape);
        if (isNew)
            found->second = std::ranges::any_of(
                grids, [&](const auto& grid) { return grid->freeCount > 0 && !freeRoomsOf(shape, *grid).empty(); });
        return found->second;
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

    int indexOf(OrnamentEntity& ornament) {
        const auto [found, isNew] = pieceIndex.try_emplace(&ornament, static_cast<int>(pieces.size()));
        if (isNew)
            pieces.push_back({.entity = &ornament});
        return found->second;
    }

    /// Pieces of one footprint share what is found of it. The footprint is told by where its cells lie, the origin
    /// first, which a crowded land most often has taken.
    int shapeOf(int index) {
        Piece& piece = pieces[index];
        if (!piece.shape) {
            std::vector<Vec3> offsets = piece.entity->footprint();
            std::stable_partition(offsets.begin(), offsets.end(), [](Vec3 offset) { return offset == Vec3(0); });
            std::vector<long> key;
            for (const Vec3& offset : offsets)
                for (int axis = 0; axis < 3; ++axis)
                    key.push_back(std::lround(offset[axis] / kOnTheGrid));
            const auto [shape, isNew] = shapeIds.try_emplace(std::move(key), static_cast<int>(shapes.size()));
            if (isNew)
                shapes.push_back(std::move(offsets));
            piece.shape = shape->second;
        }
        return *piece.shape;
    }

    const Steps& stepsOf(int shape, const Grid& grid) {
        auto [found, isNew] = steps.try_emplace({shape, grid.index});
        if (isNew) {
            Steps& made = found->second;
            made.isOnGrid = grid.isCentred;
            for (int turn = 0; turn < kTurnCount; ++turn)
                for (const Vec3& offset : shapes[shape]) {
                    const Vec3 turned = grid.map->localStep(angleAxis(OrnamentEntity::kTurns[turn], kUp) * offset);
                    const Hex step = MapEntity::hexAt(turned);
                    made.offsets[turn].push_back(turned);
                    made.hexes[turn].push_back(step);
                    made.isOnGrid = made.isOnGrid && isOnTheGrid(turned, step);
                }
        }
        return found->second;
    }

    /// Whether a piece, or something that it carries, is the island's own where room is made, and so stays there.
    bool staysOn(int index, const Grid& target) {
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

    void take(Grid& grid, int cell) {
        if (!grid.taken[cell]) {
            grid.taken[cell] = true;
            filled.emplace_back(grid.index, cell);
        }
    }

    void setMoving(int index) {
        Piece& piece = pieces[index];
        if (std::exchange(piece.isMoving, true))
            return;
        moving.push_back(index);
        for (const auto& [on, cell] : piece.holds) {
            Grid& grid = *grids[on];
            if (grid.vacated[cell]++ == 0) {
                grid.lettingGo.push_back(cell);
                letGo.emplace_back(on, cell);
            }
        }
    }

    void largestFirst(std::vector<int>& ordered) const {
        std::ranges::stable_sort(ordered, std::greater(), [&](int piece) { return pieces[piece].size; });
    }

    void reset() {
        for (const auto& [on, cell] : filled)
            grids[on]->taken[cell] = false;
        for (const auto& [on, cell] : letGo) {
            grids[on]->vacated[cell] = 0;
            grids[on]->lettingGo.clear();
        }
        for (const int piece : moving)
            pieces[piece].isMoving = false;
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
    int freeCells = 0;
    std::vector<Piece> pieces;
    std::unordered_map<const OrnamentEntity*, int> pieceIndex;
    std::map<std::vector<long>, int> shapeIds;
    std::vector<std::vector<Vec3>> shapes;
    std::map<std::pair<int, int>, Steps> steps;
    std::map<std::pair<int, int>, std::vector<Placement>> freeRooms;
    std::map<std::pair<int, int>, std::vector<std::vector<Placement>>> covering;
    std::map<int, bool> hasFreeRooms;
    /// The pieces in the way of every candidate, one after another.
    std::vector<int> inTheWay;

    // The plan being tried.
    std::vector<Move> moves;
    std::vector<int> moving;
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
    std::vector<const OrnamentEntity*> decks;
    addDecksOn(land.node(), ornament, decks);
    for (const OrnamentEntity* piece : decks)
        if (const auto room = ornament.findRoom(*piece->MapEntity(), near);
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
