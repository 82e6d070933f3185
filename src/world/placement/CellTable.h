#pragma once

#include "world/hex/Hex.h"
#include "world/placement/OrnamentEntity.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tess {

class MapEntity;
class OrnamentPosItem;

/// A spot and turn of a footprint on a map: the index of the cell under its origin, and of the turn in
/// OrnamentEntity::kTurns.
struct Placement {
    int origin = 0;
    int turn = 0;
};

/// A map's cells by their hexagons: a cell is found by its hexagon in a table of the grid rather than through the map's
/// transform, which a search that tries every spot of a land would pay for at every cell of every footprint. It holds
/// what lies in the map's own space, which stays as it is when the map moves, and the map keeps it (MapEntity::table).
class CellTable {
public:
    explicit CellTable(const MapEntity& map);

    const MapEntity& map() const { return *source; }
    int size() const { return static_cast<int>(cells.size()); }
    OrnamentPosItem& cell(int index) const { return *cells[index]; }

    /// The cell of a hexagon, or -1 off the map. Of two cells in one place it is the first, as on the map.
    int find(Hex hex) const {
        const int column = hex.x - low.x;
        const int row = hex.z - low.z;
        return column < 0 || row < 0 || column >= columns || row >= rows ? -1 : table[slot(hex)];
    }
    /// -1 for a cell of another map.
    int indexOf(const OrnamentPosItem& cell) const;

    /// All that a footprint takes from the map: how the map lies in the world, and whether its cells lie in the middle
    /// of their hexagons. Maps of one frame, to the bit, as the decks of pieces turned alike on one land are, have the
    /// same footprints.
    struct Frame {
        glm::mat3 toMap;
        bool isCentred = true;
        /// Its transform, to the bit.
        std::array<std::uint32_t, 9> bits() const {
            std::array<std::uint32_t, 9> found{};
            auto word = found.begin();
            for (int column = 0; column < 3; ++column)
                for (int row = 0; row < 3; ++row)
                    *word++ = std::bit_cast<std::uint32_t>(toMap[column][row]);
            return found;
        }
        bool operator==(const Frame& other) const { return bits() == other.bits() && isCentred == other.isCentred; }
    };
    Frame frame() const;

    /// A footprint on a map: where each of its cells lies from its origin in the map's own space, in each turn, and
    /// the same as steps on the grid where every cell lies along it.
    class Footprint {
    public:
        /// `offsets` lie from the origin in the world, as the ornament faces now.
        Footprint(const CellTable& table, const std::vector<Vec3>& offsets) : Footprint(table.frame(), offsets) {}
        Footprint(const Frame& frame, const std::vector<Vec3>& offsets);
        std::size_t size() const { return offsets.front().size(); }
        /// The earlier turn in which it covers the cells that it covers in this one, wherever it stands, as a footprint
        /// that looks the same every way does; -1 for none. At one spot the earlier turn is the one chosen.
        int repeats(int turn) const { return repeated[turn]; }
        /// Whether its cells are as many as its parts wherever it stands: its parts lie on the grid, each turn on
        /// hexagons of their own.
        bool hasDistinctCells() const { return isDistinct; }

    private:
        friend CellTable;
        std::array<std::vector<Vec3>, OrnamentEntity::kTurns.size()> offsets;
        std::array<std::vector<Hex>, OrnamentEntity::kTurns.size()> steps;
        bool isOnGrid = true;
        bool isDistinct = false;
        std::array<int, OrnamentEntity::kTurns.size()> repeated{-1, -1, -1, -1, -1, -1};
    };
    /// A footprint's steps as distances in the table, for one that lies on the grid within reach of its origin.
    struct Reach {
        /// By turn, then part.
        std::vector<int> steps;
        bool isNear = false;
        const int* of(int turn, std::size_t size) const { return steps.data() + static_cast<std::size_t>(turn) * size; }
    };
    /// It depends on the footprint and the length of a column of the table alone.
    Reach reachOf(const Footprint& footprint) const;
    int columnLength() const { return rows; }

    /// The cells under a footprint at one placement, part by part, -1 for one off the map: by its reach where it has
    /// one, so that a search over the parts finds where the placement lies in the table once.
    class Under {
    public:
        int operator[](std::size_t part) const {
            return steps ? origin[steps[part]] : table->cellOf(*footprint, at, part);
        }

    private:
        friend CellTable;
        Under(const CellTable& table, const Footprint& footprint, Placement at)
            : table(&table), footprint(&footprint), at(at) {}
        const CellTable* table;
        const Footprint* footprint;
        Placement at;
        const int* origin = nullptr;
        const int* steps = nullptr;
    };
    Under under(const Footprint& footprint, const Reach& reach, Placement at) const {
        Under cells(*this, footprint, at);
        if (reach.isNear) {
            cells.origin = around(at.origin);
            cells.steps = reach.of(at.turn, footprint.size());
        }
        return cells;
    }

    /// The cell under one part of a footprint, or -1 off the map.
    int cellOf(const Footprint& footprint, const Reach& reach, Placement at, std::size_t part) const {
        return under(footprint, reach, at)[part];
    }
    int cellOf(const Footprint& footprint, Placement at, std::size_t part) const {
        if (footprint.isOnGrid)
            return find(hexes[at.origin] + footprint.steps[at.turn][part]);
        return offTheGrid(footprint, at, part);
    }

    /// Whether two cells lie in one place, where the table holds the first.
    bool hasSharedPlaces() const { return isShared; }
    /// The table itself, where a footprint's reach is a distance: its slots, where a cell lies in it, and the cell of a
    /// slot, -1 for none.
    int slotCount() const { return static_cast<int>(table.size()); }
    int slotOf(int cell) const { return slots[cell]; }
    int cellAt(int slot) const { return table[slot]; }

private:
    /// The table about a cell: a footprint's reach from it leads to the cells of its parts, or to -1 off the map.
    const int* around(int origin) const { return table.data() + slots[origin]; }
    int offTheGrid(const Footprint& footprint, Placement at, std::size_t part) const;
    std::size_t slot(Hex hex) const { return static_cast<std::size_t>(hex.x - low.x) * rows + (hex.z - low.z); }

    const MapEntity* source;
    std::vector<OrnamentPosItem*> cells;
    std::vector<Vec3> locals;
    std::vector<Hex> hexes;
    /// Whether every cell lies in the middle of its hexagon, so that a footprint along the grid is found by steps.
    bool isCentred = true;

    /// How far a part of a footprint may lie from its origin along either axis, in steps, to be found by its distance
    /// in the table: as far as the table reaches beyond the map.
    static constexpr int kReach = 8;
    Hex low;
    int columns = 0;
    int rows = 0;
    std::vector<int> table;
    bool isShared = false;
    /// Where each cell lies in it.
    std::vector<int> slots;
};

} // namespace tess
