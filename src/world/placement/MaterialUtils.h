#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <optional>

namespace tess {

class Material;

enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// The shared materials in which the editor paints what is being placed.
namespace MaterialUtils {

const std::shared_ptr<Material>& Mat_Green();
const std::shared_ptr<Material>& Mat_Red();
const std::shared_ptr<Material>& Mat_Black();
const std::shared_ptr<Material>& Mat_Gray();
/// For a cell of a footprint: green, or a red that shows through the model on it. On a ground of much the same colour
/// it is a deep shade of either, so that it still stands out.
const std::shared_ptr<Material>& footprint(bool isValid, std::optional<Color> ground);

/// Sets a material's blending, depth writing and queue, and the keyword that tells its shader.
void SetMaterialRenderingMode(Material& material, RenderingMode renderingMode);

} // namespace MaterialUtils
} // namespace tess
