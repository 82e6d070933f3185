#pragma once

#include "engine/math/Math.h"

namespace tess {

class Camera;
class Node;
class RectTransform;

namespace SceneWorldUtils {

/// Where a point of the tank appears, in the local coordinates of a rectangle of the UI. Its z is 0.
Vec3 getSceenPointFrom3D(const Camera& camera3D, Vec3 target3DPos, RectTransform& targetUI_Parent);
Vec3 getSceenPointFrom3D(const Camera& camera3D, const Node& target3D, RectTransform& targetUI_Parent);

} // namespace SceneWorldUtils
} // namespace tess
