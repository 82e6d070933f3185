/*
 * Indexes the cells of a map by hexagon, so that the cells under a footprint can be found by
 * adding whole steps. The constructor records each cell's position and hexagon once and lays a
 * table with a margin around them. A Footprint is built from a Frame and holds the offset and step
 * of each part for each turn. Where the steps fit the margin, reachOf turns them into differences
 * between slots; offTheGrid works from the positions instead.
 */
#include "world/placement/CellTable.h"

#include "world/hex/HexTools.h"
#include "world/placement/MapEntity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace tess {
namespace {

/// How near a point must lie to the middle of a hexagon to stand for it, in units of the world.
constexpr float kOnTheGrid = 1e-3F;

bool isOnTheGrid(Vec3 localPoint, Hex hex) {
    const Vec3 middle = HexTools::ToPixel(hex, MapEntity::kCellSize, HexType::Odd_q);
    return std::abs(middle.x - localPoint.x) < kOnTheGrid && std::abs(middle.z - localPoint.z) < kOnTheGrid;
}

} // namespace

CellTable::CellTable(const MapEntity& map) : source(&map) {
    for (const Handle<OrnamentPosItem>& cell : map.cells()) {
        const Vec3 local = cell->node().localPosition();
        const Hex hex = MapEntity::hexAt(local);
        cells.push_back(cell.get());
        locals.push_back(local);
        hexes.push_back(hex);
        isCentred = isCentred && isOnTheGrid(local, hex);
    }
    // The minmax calls below need at least one element.
    if (cells.empty())
        return;
    const auto [left, right] = std::ranges::minmax(hexes, {}, &Hex::x);
    const auto [near, far] = std::ranges::minmax(hexes, {}, &Hex::z);
    // With a margin of no cells, so that a part of a footprint within reach of its origin is found by its step alone.
    low = {left.x - kReach, 0, near.z - kReach};
    // Hexagons with x from 2 to 5 take 4 columns and the margin on both sides.
    columns = right.x - left.x + 1 + 2 * kReach;
    rows = far.z - near.z + 1 + 2 * kReach;
    table.assign(static_cast<std::size_t>(columns) * rows, -1);
    // Going backwards leaves the lowest index in the slot when several cells lie in one hexagon,
    // and isShared notes that this happened.
    for (int index = size() - 1; index >= 0; --index) {
        int& inTable = table[slot(hexes[index])];
        isShared = isShared || inTable >= 0;
        inTable = index;
    }
    for (const Hex hex : hexes)
        slots.push_back(static_cast<int>(slot(hex)));
}

CellTable::Reach CellTable::reachOf(const Footprint& footprint) const {
    Reach reach;
    // A longer step could leave the margin, and its slot difference would then lead into another
    // column or out of the table.
    reach.isNear = footprint.isOnGrid && std::ranges::all_of(footprint.steps, [](const std::vector<Hex>& steps) {
                       return std::ranges::all_of(
                           steps, [](Hex step) { return std::abs(step.x) <= kReach && std::abs(step.z) <= kReach; });
                   });
    if (!reach.isNear)
        return reach;
    // The turns follow one another in one flat list, each with its parts in order: with 3 parts, a
    // turn starts 3 entries after the one before. A step of (1, -2) with 10 rows becomes 8.
    reach.steps.reserve(footprint.steps.size() * footprint.size());
    for (const std::vector<Hex>& steps : footprint.steps)
        for (const Hex step : steps)
            reach.steps.push_back(step.x * rows + step.z);
    return reach;
}

int CellTable::indexOf(const OrnamentPosItem& cell) const {
    // The hexagon fails to lead to the cell if one of lower index shares it, or if the cell has
    // moved since the table was built. The list is then searched by address, and a cell that isn't
    // in it gives -1.
    const int found = find(MapEntity::hexAt(cell.node().localPosition()));
    if (found >= 0 && cells[found] == &cell)
        return found;
    const auto other = std::ranges::find(cells, &cell);
    return other == cells.end() ? -1 : static_cast<int>(other - cells.begin());
}

CellTable::Frame CellTable::frame() const {
    // As MapEntity::localStep has it, once for all the steps.
    return {glm::inverse(glm::mat3(source->node().localToWorld())), isCentred};
}

CellTable::Footprint::Footprint(const Frame& frame, const std::vector<Vec3>& footprint) {
    // Steps can stand in for offsets only if the cells and the turned offsets all lie on middles
    // of hexagons. Two middles then add up to a middle, and no rounding depends on the spot.
    isOnGrid = frame.isCentred;
    const glm::mat3& toMap = frame.toMap;
    for (std::size_t turn = 0; turn < OrnamentEntity::kTurns.size(); ++turn)
        for (const Vec3& offset : footprint) {
            // The turn about the up axis comes before the change to the map's frame. The matrix
            // has no translation, as an offset is a difference and not a point.
            const Vec3 turned = toMap * (angleAxis(OrnamentEntity::kTurns[turn], kUp) * offset);
            const Hex step = MapEntity::hexAt(turned);
            offsets[turn].push_back(turned);
            steps[turn].push_back(step);
            isOnGrid = isOnGrid && isOnTheGrid(turned, step);
        }
    // Off the grid, one set of offsets can cover other cells than another at some spots and not at others.
    if (!isOnGrid)
        return;
    const auto byPlace = [](Hex a, Hex b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); };
    // A copy is sorted because steps must keep the order of the parts, which matches that of
    // offsets.
    std::array<std::vector<Hex>, OrnamentEntity::kTurns.size()> sorted = steps;
    const auto isSame = [](Hex a, Hex b) { return a.x == b.x && a.z == b.z; };
    isDistinct = true;
    for (std::size_t turn = 0; turn < sorted.size(); ++turn) {
        std::ranges::sort(sorted[turn], byPlace);
        // After sorting, parts that fall on the same cell are neighbours.
        isDistinct = isDistinct && std::ranges::adjacent_find(sorted[turn], isSame) == sorted[turn].end();
        // Only earlier turns are searched, and those are already sorted. If turn 1 covers the same
        // cells as turn 0, repeated[1] becomes 0; the first turn with a given set of cells keeps
        // its initial value.
        const auto earlier =
            std::find_if(sorted.begin(), sorted.begin() + std::ptrdiff_t(turn),
                         [&](const auto& cells) { return std::ranges::equal(cells, sorted[turn], isSame); });
        if (earlier != sorted.begin() + std::ptrdiff_t(turn))
            repeated[turn] = static_cast<int>(earlier - sorted.begin());
    }
}

int CellTable::offTheGrid(const Footprint& footprint, Placement at, std::size_t part) const {
    // The offset is added before the hexagon is sought, because away from the middles the hexagon
    // of the sum can differ from the sum of the two hexagons.
    return find(MapEntity::hexAt(locals[at.origin] + footprint.offsets[at.turn][part]));
}

} // namespace tess
