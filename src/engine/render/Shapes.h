#pragma once

#include "engine/render/Mesh.h"

#include <optional>

/// The built-in meshes, white and centred on the origin.
namespace tess::shapes {

/// Side 1, in the xy plane, facing -z.
MeshData quad();
MeshData cube();
/// Diameter 1.
MeshData sphere();
/// Radius 1, in the xz plane, facing up, in rings.
MeshData disc();
/// A quad cut into cells, for shaders that place the vertices themselves. A vertex's z is the number of its copy.
MeshData grid(int columns, int rows, int copies = 1);

/// "Quad", "Cube", "Sphere", "Disc", "Grid:8x4" or "Grid:8x4x10"; nothing for another name.
std::optional<MeshData> named(const std::string& name);

} // namespace tess::shapes
