/*
 * Gives the prototypes their hexagon geometry, mouse picking and debug lines. The corner functions
 * make closed outlines, and getStandardHexagon builds its mesh from one of them. mouseRay goes
 * through the main camera, and markMouseHit casts that ray and draws the hit with lineOf. Cameras
 * and lines are looked up by node name at each call, so nothing is cached here.
 */
#include "devtools/prototypes/Sketching.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "platform/Input.h"

namespace tess {
namespace {

constexpr int kSides = 6;

GameUtils::Outline moved(GameUtils::Outline outline, Vec3 offset) {
    for (Vec3& corner : outline)
        corner += offset;
    return outline;
}

} // namespace

// With outer 1 and inner 0.866 the side corners lie at x ±0.866 and z ±0.5. The order from z
// towards x also sets the winding of getStandardHexagon's triangles, so reversing it would flip
// their normals.
GameUtils::Outline GameUtils::getCornersVertical(Vec3 offset, float outer, float inner) {
    const float half = outer / 2;
    return moved({{{0, 0, outer},
                   {inner, 0, half},
                   {inner, 0, -half},
                   {0, 0, -outer},
                   {-inner, 0, -half},
                   {-inner, 0, half},
                   {0, 0, outer}}},
                 offset);
}

GameUtils::Outline GameUtils::getCornersHorizon(Vec3 offset) {
    const float outer = outerRadius, inner = innerRadius, half = outer / 2;
    return moved({{{-half, 0, inner},
                   {half, 0, inner},
                   {outer, 0, 0},
                   {half, 0, -inner},
                   {-half, 0, -inner},
                   {-outer, 0, 0},
                   {-half, 0, inner}}},
                 offset);
}

Node& GameUtils::getStandardHexagon(std::shared_ptr<Material> material, float outer) {
    const Outline corners = getCornersVertical({}, outer, outer * kInnerPerOuter);
    MeshData shape;
    for (int side = 0; side < kSides; ++side) {
        // The outline is closed, so side 5 can use corner 6 without wrapping round.
        for (const Vec3& point : {Vec3(), corners[side], corners[side + 1]}) {
            // Triangles share no vertices, so the indices simply count from 0 to 17.
            shape.indices.push_back(static_cast<std::uint32_t>(shape.vertices.size()));
            shape.vertices.push_back({.position = point});
        }
    }
    shape.recalculateNormals();

    Node& hexagon = Node::create("MeshSpwan");
    hexagon.setActive(false);
    auto& renderer = hexagon.add<MeshRenderer>();
    renderer.setMesh(std::make_shared<Mesh>(std::move(shape)));
    renderer.setMaterial(std::move(material));
    renderer.setEnabled(false);
    return hexagon;
}

Camera& Sketching::mainCamera() {
    return Handle(world().find("3DCamera"))->require<Camera>();
}

Ray Sketching::mouseRay() {
    return mainCamera().screenPointToRay(input().mousePosition());
}

LineRenderer& Sketching::lineOf(Node& owner, std::string_view name, Color color) {
    // An existing line keeps its colour; the argument counts only when the line is made.
    if (const Node* existing = owner.find(name))
        return existing->require<LineRenderer>();
    auto& line = Node::create(std::string(name), &owner).add<LineRenderer>();
    line.startColor = line.endColor = color;
    return line;
}

std::optional<RaycastHit> Sketching::markMouseHit(Node& owner) {
    const std::optional<RaycastHit> hit = physics::raycast(mouseRay());
    // Without a hit the line stays where it was last drawn.
    if (hit)
        lineOf(owner, "Ray", Color::fromRgb(0xFF0000)).points = {hit->point, hit->point + kUp};
    return hit;
}

std::vector<Vec3> Sketching::hexagonalPatch(Vec3 centre, int rings, float spacing) {
    const auto towards = [spacing](int corner) {
        return angleAxis(60.0F * static_cast<float>(corner), kUp) * kForward * spacing;
    };
    std::vector<Vec3> cells{centre};
    // A side runs from its corner to just before the next one, so no cell comes twice. In ring 2,
    // side 0 gives 2 * towards(0) and towards(0) + towards(1). One ring makes 7 cells, two make
    // 19, and zero leaves the centre.
    for (int ring = 1; ring <= rings; ++ring)
        for (int side = 0; side < kSides; ++side)
            for (int step = 0; step < ring; ++step)
                cells.push_back(centre + towards(side) * static_cast<float>(ring - step) +
                                towards(side + 1) * static_cast<float>(step));
    return cells;
}

} // namespace tess
