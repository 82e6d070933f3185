// Experiments in drawing hexagons and grids with lines. Only their scenes name them.

#include "devtools/prototypes/Sketching.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Attributes.h"
#include "platform/Log.h"

#include <cmath>

namespace tess {
namespace {

using Sketching::kLift;

// Writes the seven points into the line "Outline" under owner. lineOf returns the same line on
// later calls, so calling this in each frame replaces the points and adds no nodes.
void drawOutline(Node& owner, Vec3 centre, float outer, float inner) {
    const GameUtils::Outline corners = GameUtils::getCornersVertical(centre + kLift, outer, inner);
    Sketching::lineOf(owner, "Outline").points.assign(corners.begin(), corners.end());
}

/// Moves to a point, and outlines a hexagon there.
struct drawItem : Component {
    Vec3 cubePostion;
    float outerRadius = 1;
    // The default fits an outerRadius of 1; changing one of the two alone makes the hexagon
    // irregular.
    float innerRadius = GameUtils::kInnerPerOuter;

    static void describe(Attributes& attributes) {
        attributes.add("cubePostion", &drawItem::cubePostion);
        attributes.add("outerRadius", &drawItem::outerRadius);
        attributes.add("innerRadius", &drawItem::innerRadius);
    }

    void update() override {
        node().setPosition(cubePostion);
        drawOutline(node(), cubePostion, outerRadius, innerRadius);
    }
};

/// Builds a hexagon of six triangles, and outlines it.
struct testDraw : Component {
    void start() override {
        Node& hexagon = GameUtils::getStandardHexagon(Material::load("Material/Editor/Mat_Green"), 1);
        hexagon.setPosition(node().position());
        // getStandardHexagon returns an inactive node with its renderer off, so both have to be
        // switched on to see it.
        hexagon.require<MeshRenderer>().setEnabled(true);
        hexagon.setActive(true);
        drawOutline(node(), node().position(), 1, GameUtils::kInnerPerOuter);
    }
};

/// Outlines a hexagon near what the mouse points at, snapped to whole units.
struct testDrawToPos : Component {
    void update() override {
        const std::optional<RaycastHit> hit = Sketching::markMouseHit(node());
        if (!hit)
            return;
        // Steps back a little towards the viewer before snapping. Looking straight down at a face
        // at height 1, a hit at 0.9999 becomes 1.0009 and truncates to 1, where without this step
        // it would fall to 0.
        const Vec3 point = hit->point - Sketching::mouseRay().direction * 0.001F;
        // Cuts off the fraction and then moves away from zero: with outwards 1, 2.3 becomes 3 and
        // -2.3 becomes -3.
        const auto snapped = [](float value, float outwards) {
            return std::trunc(value) + std::copysign(outwards, value);
        };
        drawOutline(node(), {snapped(point.x, 1), snapped(point.y, 0.5F), snapped(point.z, GameUtils::kInnerPerOuter)},
                    1, GameUtils::kInnerPerOuter);
    }
};

/// Draws a wire cube around what the mouse points at.
struct testIdlePos : Component {
    void update() override {
        const std::optional<RaycastHit> hit = Sketching::markMouseHit(node());
        if (!hit)
            return;
        log::info("({:.1f}, {:.1f}, {:.1f})", hit->point.x, hit->point.y, hit->point.z);
        // Bits 1, 2 and 4 choose the far side in x, y and z, so 5 gives the hit point plus (0.5,
        // -0.5, 0.5).
        const auto corner = [&hit](int bits) {
            return hit->point + Vec3(glm::bvec3(bits & 1, bits & 2, bits & 4)) - 0.5F;
        };
        LineRenderer& cube = Sketching::lineOf(node(), "Cube");
        cube.joining = LineRenderer::Joining::Pairs;
        cube.points.clear();
        for (int bits = 0; bits < 8; ++bits)
            for (const int axis : {1, 2, 4})
                if ((bits & axis) == 0)
                    cube.points.insert(cube.points.end(), {corner(bits), corner(bits | axis)});
    }
};

/// Draws a square grid, anew ten times a second, with the line renderer of its node.
struct CreateGrids : Component {
    Vec3 MeshCenter;
    float MeshSize = 10;
    float CellSize = 0.5F;
    Color LineColor;

    static void describe(Attributes& attributes) {
        attributes.needs<LineRenderer>();
        attributes.add("MeshCenter", &CreateGrids::MeshCenter);
        attributes.add("MeshSize", &CreateGrids::MeshSize);
        attributes.add("CellSize", &CreateGrids::CellSize);
        attributes.add("LineColor", &CreateGrids::LineColor);
    }

    void start() override { startRoutine(keepRebuilding()); }

    Routine keepRebuilding() const {
        while (true) {
            // The wait comes first, so the grid is first built a tenth of a second after start.
            co_await seconds(0.1F);
            rebuild(node().require<LineRenderer>());
        }
    }

    void rebuild(LineRenderer& grid) const {
        grid.joining = LineRenderer::Joining::Pairs;
        grid.startColor = grid.endColor = LineColor;
        grid.points.clear();
        // With size 10 and cells of 0.5 this is 10, so i runs from -9 to 9 and the offsets from
        // -4.5 to 4.5. A cell size of zero or less gives no lines and avoids the division.
        const int linesEachWay = CellSize > 0 ? static_cast<int>(MeshSize / CellSize) / 2 : 0;
        for (int i = 1 - linesEachWay; i < linesEachWay; ++i) {
            const float offset = static_cast<float>(i) * CellSize, half = MeshSize / 2;
            for (const Vec3& end :
                 {Vec3(offset, 0, -half), Vec3(offset, 0, half), Vec3(-half, 0, offset), Vec3(half, 0, offset)})
                grid.points.push_back(MeshCenter + end);
        }
    }
};

} // namespace

TESS_COMPONENT(drawItem);
TESS_COMPONENT(testDraw);
TESS_COMPONENT(testDrawToPos);
TESS_COMPONENT(testIdlePos);
TESS_COMPONENT(CreateGrids);

} // namespace tess
