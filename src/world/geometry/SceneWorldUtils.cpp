/*
 * Takes a point of the 3D scene to the screen through the camera, and from there into the local
 * coordinates of a UI rectangle.
 */
#include "world/geometry/SceneWorldUtils.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace tess::SceneWorldUtils {

Vec3 getSceenPointFrom3D(const Camera& camera3D, Vec3 target3DPos, RectTransform& targetUI_Parent) {
    return {targetUI_Parent.screenToLocal(camera3D.worldToScreenPoint(target3DPos)), 0};
}

Vec3 getSceenPointFrom3D(const Camera& camera3D, const Node& target3D, RectTransform& targetUI_Parent) {
    return getSceenPointFrom3D(camera3D, target3D.position(), targetUI_Parent);
}

} // namespace tess::SceneWorldUtils
