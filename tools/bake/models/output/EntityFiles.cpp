#include "bake/models/output/EntityFiles.h"

#include "bake/models/output/GltfFile.h"

#include <fmt/format.h>

namespace tess {

namespace {

/// The editor sets an ornament down this far below the ground, so that is where the cells lie.
constexpr float kCellDepth = .1f;
constexpr int kIdsPerOrnamentType = 10000;
constexpr std::array<std::string_view, 6> kOrnamentTypes{"Plant", "Stone", "Rock", "Treasures", "Special", "Group"};

/// The game's x runs against a sculpture's.
glm::vec2 gamePlace(GridCell cell) {
    return {0 - cell.centre().x, cell.centre().z};
}

std::string cellNodes(std::string_view tag, std::string_view name, const GridCells& cells) {
    std::string nodes;
    for (const GridCell cell : cells)
        nodes += fmt::format("    <{} name=\"{}\" position=\"{:.5g} 0 {:.5g}\"/>\n", tag, name, gamePlace(cell).x,
                             gamePlace(cell).y);
    return nodes;
}

/// The cells of a piece's map, each with the colour of the ground that shows on it.
std::string cellMap(const Piece& piece, float height) {
    glm::vec2 reach(0);
    std::string nodes;
    for (const GridCell cell : piece.cells) {
        reach = glm::max(reach, glm::abs(gamePlace(cell)));
        const glm::ivec3 ground(glm::round(glm::clamp(groundColour(piece.near, cell), 0.f, 1.f) * 255.f));
        nodes += fmt::format(
            "    <OrnamentPosItem name=\"Cell\" position=\"{:.5g} 0 {:.5g}\" ground=\"#{:02X}{:02X}{:02X}\"/>\n",
            gamePlace(cell).x, gamePlace(cell).y, ground.r, ground.g, ground.b);
    }
    const glm::vec2 span = 2.f * (reach + GridCell::kSize);
    return fmt::format(
        "  <CellMap name=\"Maps\" position=\"0 {:.5g} 0\" width=\"{:.5g}\" length=\"{:.5g}\">\n{}  </CellMap>\n",
        height, span.x, span.y, nodes);
}

/// The far level pressed flat on top, so that a tuft on the rim does not catch the taps meant for ornaments.
Sculpture colliderOf(const Piece& land) {
    Sculpture collider = land.far;
    for (Sculpture::Vertex& vertex : collider.vertices)
        vertex.position.y = std::min(vertex.position.y, 0.f);
    return collider;
}

} // namespace

void writeLandTemplate(const Piece& land, BakeOutput& output) {
    const glm::vec3 size = land.near.bounds().size();
    const float reach = std::max(size.x, size.z) / 2;
    output.write(land.path + "_Collider.glb", encodeGlb(colliderOf(land), nullptr));
    output.write(fmt::format("Prefabs/FT_Land/Land_{}.xml", land.id),
                 fmt::format(R"(<LandEntity name="Land_{}">
  <Import file="Styles/Entities"/>
  <LandModel name="Mode" model="{}"/>
  <LandCorners name="FishWalls" reach="{:.2f}" position="0 0 {:.2f}"/>
  <LandShade name="Shadow" scale="{:.2f}"/>
{}</LandEntity>
)",
                             land.id, land.path, reach, land.standoff, reach * 1.5f, cellMap(land, -kCellDepth)));
}

void writeOrnamentTemplate(const Piece& ornament, BakeOutput& output) {
    const int type = std::clamp<int>(ornament.id / kIdsPerOrnamentType, 1, kOrnamentTypes.size());
    // The entity stands as far below its model as a cell lies below the ground, so the two depths cancel.
    const std::string deck = ornament.cells.empty() ? "" : cellMap(ornament, ornament.cellHeight);
    output.write(fmt::format("Prefabs/FT_Ornament/{}/Or_Entity_{}.xml", kOrnamentTypes[type - 1], ornament.id),
                 fmt::format(R"(<OrnamentEntity name="Or_Entity_{}">
  <Import file="Styles/Entities"/>
  <OrnamentModel name="Mode" model="{}"/>
  <OrnamentShade name="Shadow" scale="{:.2f} 1 {:.2f}"/>
  <Node name="Triggers">
{}  </Node>
{}</OrnamentEntity>
)",
                             ornament.id, ornament.path, ornament.shadow.x, ornament.shadow.y,
                             cellNodes("FootprintCell", "Trigger", ornament.footprint), deck));
}

void writeIslandLayout(const Piece& island, BakeOutput& output) {
    std::vector<std::string> entries;
    for (const Piece::Spot& spot : island.spots)
        entries.push_back(fmt::format(
            R"json(    {{"id": {}, "localPosition": "({:.5f}, {:.5f}, {:.5f})", "localEurAngle": "(0.00000, 0.00000, 0.00000)", )json"
            R"json("lossySacle": "(1.00000, 1.00000, 1.00000)"}})json",
            spot.ornament, gamePlace(spot.cell).x, -kCellDepth, gamePlace(spot.cell).y));
    output.write(
        fmt::format("Data/OrnamentGroupData/{}.json", island.id),
        fmt::format("{{\n  \"land\": {},\n  \"ornaments\": [\n{}\n  ]\n}}\n", island.land, fmt::join(entries, ",\n")));
}

} // namespace tess
