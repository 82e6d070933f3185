// Experiments in laying out hexagonal cells. Only their scenes name them.

#include "devtools/prototypes/Sketching.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldGraphic.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "world/hex/HexTools.h"

#include <unordered_map>

namespace tess {
namespace {

/// Lays out a small patch of hexagons, each with a green outline, under the node "testt".
struct test_CreateItemMgr : Component {
    std::string material;

    static void describe(Attributes& attributes) { attributes.add("material", &test_CreateItemMgr::material); }

    void start() override {
        const Node& hexagon = GameUtils::getStandardHexagon(Material::load(material));
        for (const Vec3& centre :
             Sketching::hexagonalPatch(node().position(), GameUtils::RoundMax, GameUtils::Radius)) {
            Node& cell = instantiate(hexagon, world().find("testt"));
            cell.setPosition(centre);
            // The mesh has a corner towards z. A turn of 30 degrees puts a side there, to match
            // getCornersHorizon and the neighbours that hexagonalPatch places along z.
            cell.setEulerAngles({0, 30, 0});
            cell.setActive(true);
            const GameUtils::Outline corners = GameUtils::getCornersHorizon(centre + Sketching::kLift);
            Sketching::lineOf(cell, "Outline", Color::fromRgb(0x00FF00)).points.assign(corners.begin(), corners.end());
        }
    }
};

/// Lays out a large patch of copies of a node.
struct testt : Component {
    int RoundMax = 10;
    float Radius = 1;
    Handle<Node> Zero_OBJ;

    static void describe(Attributes& attributes) {
        attributes.add("RoundMax", &testt::RoundMax);
        attributes.add("Radius", &testt::Radius);
        attributes.add("Zero_OBJ", &testt::Zero_OBJ);
    }

    void start() override {
        // Radius is the distance between neighbouring centres here. The default 10 rings give 1 +
        // 3 * 10 * 11 = 331 copies.
        for (const Vec3& centre : Sketching::hexagonalPatch(node().position(), RoundMax, Radius))
            instantiate(*Zero_OBJ).setPosition(centre);
    }
};

/// A cell of HexTest.
struct HexItem : Component {
    std::string chagerMat;
    Hex CurHex;
    std::shared_ptr<Material> firstMaterial;

    static void describe(Attributes& attributes) { attributes.add("chagerMat", &HexItem::chagerMat); }

    // Has to run before setRed, since it keeps the material that the renderer has now for reSet to
    // put back.
    void Init(Hex hex) {
        CurHex = hex;
        firstMaterial = renderer().material();
        node().child<TextMesh>("Text").setText(hex.ToString());
    }

    /// Settles at height 0 when there is ground below, and is destroyed when there is none.
    void checkRay() {
        if (!physics::raycast({node().position(), -kUp}, physics::kUnlimited, 1))
            return node().destroyNow();
        node().setLocalPosition(node().localPosition() * Vec3(1, 0, 1));
        // Takes this component off and leaves the cell standing, so this must stay the last step,
        // and callers can't use the HexItem afterwards.
        removeFromNode();
    }

    void setRed() const { renderer().setMaterial(Material::load(chagerMat)); }
    void reSet() const { renderer().setMaterial(firstMaterial); }
    MeshRenderer& renderer() const { return node().require<MeshRenderer>(); }
};

/// Covers the ground with labelled cells, and paints more under the mouse.
struct HexTest : Component {
    static constexpr float kSize = 0.25F;
    static constexpr int kReach = 30;
    static constexpr int kPlaneLayer = 9;

    Handle<Node> orHex;
    std::unordered_map<Hex, Handle<Node>> cells;

    static void describe(Attributes& attributes) { attributes.add("orHex", &HexTest::orHex); }

    void start() override {
        // orHex is both the template of the cells and the marker that update moves under the
        // mouse.
        orHex->setActive(true);
        // Cells start one unit above this node, so that checkRay's ray can go down to ground at
        // its height.
        for (const Hex hex : HexTools::Range(Hex::zero(), kReach))
            addCell(hex, node().position().y + 1).checkRay();
    }

    void update() override {
        const Ray ray = Sketching::mouseRay();
        const std::optional<RaycastHit> hit = physics::raycast(ray, physics::kUnlimited, 1U << kPlaneLayer);
        if (!hit)
            return;
        // Size and layout must be those of centreOf, or the marker would land beside the cell that
        // is pointed at.
        const Hex hex = HexTools::ToHex(hit->point, kSize, HexType::Odd_q);
        orHex->setPosition(centreOf(hex, hit->point.y));
        // Starts below the ray's origin, because a line along the line of sight would look like a
        // dot.
        Sketching::lineOf(node(), "Ray", Color::fromRgb(0xFF0000)).points = {ray.origin - kUp, hit->point};
        // cells[hex] adds an empty handle for a hex not met before, which counts as free. Holding
        // the button over a filled hex adds nothing more.
        if (input().mouseHeld(MouseButton::Left) && !cells[hex]) {
            addCell(hex, hit->point.y);
            log::info("-----------------------{}", hex.ToString());
        }
    }

    static Vec3 centreOf(Hex hex, float height) { return HexTools::ToPixel(hex, kSize, HexType::Odd_q) + kUp * height; }

    // Makes a cell and records it in cells, replacing the handle for this hex. Only start sends it
    // on to checkRay; a painted cell keeps its HexItem and the height of the hit.
    HexItem& addCell(Hex hex, float height) {
        Node& cell = instantiate(*orHex, &node());
        cell.setPosition(centreOf(hex, height));
        cell.setLocalScale(0.45F);
        cells[hex] = cell;
        cell.require<HexItem>().Init(hex);
        return cell.require<HexItem>();
    }
};

} // namespace

TESS_COMPONENT(test_CreateItemMgr);
TESS_COMPONENT(testt);
TESS_COMPONENT(HexItem);
TESS_COMPONENT(HexTest);

} // namespace tess
