#pragma once

#include "engine/math/Math.h"

// How the screen, the canvas and the world relate. Every canvas fills the screen, is at least 1920 x 1080 units and
// grows along the longer side. It stands centred before the UI camera, which sits at the world's origin.
namespace tess::CanvasSpace {

inline constexpr float kWorldUnitsPerUnit = 0.1f;
/// The world z of the canvas. A widget's own z has no effect on how it is drawn or hit.
inline constexpr float kDepth = 100;

float pixelsPerUnit();
/// The canvas in its own units.
Vec2 size();

/// Screen points are pixels from the bottom left.
Vec3 screenToWorld(Vec2 screenPoint);
Vec2 worldToScreen(Vec3 worldPoint);

} // namespace tess::CanvasSpace
