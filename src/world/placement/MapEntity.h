#pragma once

#include "engine/scene/Node.h"
#include "world/hex/Hex.h"
#include "world/placement/OrnamentPosItem.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tess {

class CellTable;

enum class MapEntityType { Null = 0, Ornament = 1, Land = 2 };

/// The hexagonal cells on which ornaments stand: the children of an entity's "Maps" node. A ray finds the map by the
/// collider on that node, and the cell by the point that it hit. While it is shown, the map draws its cells as one
/// mesh.
class MapEntity : public Component {
public:
    /// From a cell's centre to its corners.
    static constexpr float kCellSize = 0.25F;
    /// How far the cells lie below the surface that the player sees.
    static constexpr float kDepth = 0.1F;

    MapEntity();
    ~MapEntity() override;

    void Init(MapEntityType type, EntityBase& owner);

    MapEntityType LandEntityMapType() const { return landEntityMapType; }
    void onEntityMapActive(bool isActive);

    const std::vector<Handle<OrnamentPosItem>>& cells() const { return ornamentPosItemLst; }
    int ornamentPosItemLstCount() const { return static_cast<int>(ornamentPosItemLst.size()); }

    /// Its cells by their hexagons, made when it is first asked for.
    const CellTable& table() const;

    /// The hexagon of the grid that holds a point of the map's own space.
    static Hex hexAt(Vec3 localPoint);
    /// A step in the world, such as from an ornament's origin to a cell of its footprint, in the map's own space.
    Vec3 localStep(Vec3 step) const;

    /// The cell above or below a point of the world, or null. Of two cells in one place it is the first.
    OrnamentPosItem* getOrnamentPosItem(Vec3 hitPoint) const;
    OrnamentPosItem* getOrnamentPosItemWithHex(Hex hex) const;

    /// The cell at a point, or any cell when there is none or the point is zero. Null only without cells.
    OrnamentPosItem* getRandomPos(Vec3 hitPos) const;
    /// A cell for a coin: a free one, unless those are very rare. Null only without cells.
    OrnamentPosItem* getRandomOrnamentPosItem() const;

private:
    OrnamentPosItem* anyCell() const;

    std::vector<Handle<OrnamentPosItem>> ornamentPosItemLst;
    std::unordered_map<Hex, Handle<OrnamentPosItem>> ornamentPosmDic;
    mutable std::unique_ptr<CellTable> cellTable;
    MapEntityType landEntityMapType = MapEntityType::Null;
};

} // namespace tess
