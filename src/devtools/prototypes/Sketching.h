#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

#include <array>

namespace tess {

class Camera;
class Material;

/// The hexagon that the prototypes share.
namespace GameUtils {

inline constexpr float kInnerPerOuter = 0.8660254F;
inline constexpr float outerRadius = 0.25555557F;
inline constexpr float innerRadius = outerRadius * kInnerPerOuter;
/// From one cell to its neighbour.
inline constexpr float Radius = 2 * innerRadius;
inline constexpr int RoundMax = 1;

/// A closed outline: its last point is its first.
using Outline = std::array<Vec3, 7>;

/// With a corner towards z, and with a side towards z.
Outline getCornersVertical(Vec3 offset, float outer = outerRadius, float inner = innerRadius);
Outline getCornersHorizon(Vec3 offset);

/// A new, inactive node "MeshSpwan" with a hexagon of six triangles, whose renderer is switched off.
Node& getStandardHexagon(std::shared_ptr<Material> material, float outer = outerRadius);

} // namespace GameUtils

/// What the prototypes need to look and to draw.
namespace Sketching {

/// Outlines are drawn this far above what they mark.
inline const Vec3 kLift(0, 0.1F, 0);

Camera& mainCamera();
Ray mouseRay();

/// The line on a child of this name, which is made when it is first asked for. Its points are in the world.
LineRenderer& lineOf(Node& owner, std::string_view name, Color color = kWhite);

/// Draws a red ray up from what the mouse points at, and returns that hit.
std::optional<RaycastHit> markMouseHit(Node& owner);

/// The centres of a hexagonal patch: the middle one, and then ring after ring.
std::vector<Vec3> hexagonalPatch(Vec3 centre, int rings, float spacing);

} // namespace Sketching
} // namespace tess
