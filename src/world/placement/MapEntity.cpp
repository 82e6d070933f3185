/*
 * Makes cells of the children of a map's node and finds them by point, by hexagon or at random.
 * Init fills a list in child order, which the random draws use, and a dictionary from hexagon to
 * cell, which serves the lookups by point once the point is in the map's own space. The drawn grid
 * and the cell table are made when first needed and then kept.
 */
#include "world/placement/MapEntity.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Random.h"
#include "world/hex/HexTools.h"
#include "world/placement/CellTable.h"
#include "world/placement/EntityBase.h"

#include <fmt/core.h>

namespace tess {
namespace {

constexpr int kDrawsForAFreeCell = 100;

/// Adds a hexagonal line between two distances from the origin, just above the ground.
void addHexagon(MeshData& mesh, float inner, float outer, Pixel color) {
    constexpr int kCorners = 6;
    constexpr float kClearance = 0.024F;
    const auto corner = [color](int index, float radius) {
        // Corner 0 lies along kRight and each next one 60 degrees further. Corner 6 is at 360
        // degrees and meets corner 0, which closes the ring at the last side.
        const Vec3 direction = angleAxis(360.0F / kCorners * static_cast<float>(index), kUp) * kRight;
        return Vertex{.position = direction * radius + kUp * (MapEntity::kDepth + kClearance), .color = color};
    };
    for (int side = 0; side < kCorners; ++side)
        mesh.addQuad(corner(side, inner), corner(side, outer), corner(side + 1, outer), corner(side + 1, inner));
}

/// A dark line with a light one inside it, so that it shows on sand and on slate alike.
MeshData cellOutline() {
    constexpr float kLineWidth = 0.014F;
    // With these sizes the seam is at 0.25 - 0.014 = 0.236. The dark ring runs from there to 0.25
    // and the light one from 0.222 to 0.236, so they meet without overlapping.
    constexpr float kSeam = MapEntity::kCellSize - kLineWidth;
    MeshData outline;
    addHexagon(outline, kSeam, MapEntity::kCellSize, {23, 64, 122, 100});
    addHexagon(outline, kSeam - kLineWidth, kSeam, {255, 255, 255, 90});
    return outline;
}

void addGrid(Node& maps) {
    const MeshData outline = cellOutline();
    MeshData grid;
    for (const Node& cell : maps.children()) {
        Mat4 shift(1);
        // The fourth column of the matrix is the shift. Only a cell's position enters the grid,
        // not its rotation or scale.
        shift[3] = Vec4(cell.localPosition(), 1);
        grid.append(outline, shift);
    }
    auto& renderer = maps.add<MeshRenderer>();
    renderer.setMesh(std::make_shared<Mesh>(std::move(grid)));
    renderer.setMaterial(Material::load("Material/Unlit"));
}

} // namespace

MapEntity::MapEntity() = default;
MapEntity::~MapEntity() = default;

const CellTable& MapEntity::table() const {
    if (!cellTable)
        cellTable = std::make_unique<CellTable>(*this);
    return *cellTable;
}

void MapEntity::Init(MapEntityType type, EntityBase& owner) {
    landEntityMapType = type;
    for (Node& child : node().children()) {
        child.setActive(false);
        auto& cell = child.getOrAdd<OrnamentPosItem>();
        cell.Init(owner);
        ornamentPosItemLst.emplace_back(cell);

        const Hex key = hexAt(child.localPosition());
        // When two children fall on one hexagon the first keeps the entry. The second stays in the
        // list, so a random draw can still return it.
        ornamentPosmDic.try_emplace(key, cell);
        child.setName(fmt::format("({}.0, {}.0, {}.0)", key.x, key.y, key.z));
    }
}

void MapEntity::onEntityMapActive(bool isActive) {
    // The renderer that addGrid leaves on the node marks the grid as made, so later showings do
    // not build it again.
    if (isActive && !ornamentPosItemLst.empty() && !node().get<MeshRenderer>())
        addGrid(node());
    node().setActive(isActive);
}

Hex MapEntity::hexAt(Vec3 localPoint) {
    return HexTools::ToHex(localPoint, kCellSize, HexType::Odd_q);
}

Vec3 MapEntity::localStep(Vec3 step) const {
    // Only the rotation and scale are undone, since a step has no position. On a map scaled by 2,
    // a world step of 1 becomes 0.5.
    return glm::inverse(glm::mat3(node().localToWorld())) * step;
}

OrnamentPosItem* MapEntity::getOrnamentPosItem(Vec3 hitPoint) const {
    return getOrnamentPosItemWithHex(hexAt(node().inverseTransformPoint(hitPoint)));
}

OrnamentPosItem* MapEntity::getOrnamentPosItemWithHex(Hex hex) const {
    const auto found = ornamentPosmDic.find(hex);
    return found == ornamentPosmDic.end() ? nullptr : found->second.get();
}

OrnamentPosItem* MapEntity::getRandomPos(Vec3 hitPos) const {
    OrnamentPosItem* cell = hitPos == Vec3(0) ? nullptr : getOrnamentPosItem(hitPos);
    return cell ? cell : anyCell();
}

OrnamentPosItem* MapEntity::getRandomOrnamentPosItem() const {
    // Draws are independent, so a cell can come up twice. With one cell in fifty free, all hundred
    // draws miss about 13 times in 100, and then the draw below takes any cell, free or not. On an
    // empty map the first draw returns null at once.
    for (int draw = 0; draw < kDrawsForAFreeCell; ++draw)
        if (OrnamentPosItem* cell = anyCell(); !cell || (cell->isFree() && cell->canIdleCoin))
            return cell;
    return anyCell();
}

OrnamentPosItem* MapEntity::anyCell() const {
    return ornamentPosItemLst.empty() ? nullptr : ornamentPosItemLst[rng().range(0, ornamentPosItemLstCount())].get();
}

} // namespace tess
