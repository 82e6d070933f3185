/*
 * Converts between pixels, canvas units and world units, all by way of pixelsPerUnit().
 */
#include "engine/ui/CanvasSpace.h"

#include "platform/Platform.h"

namespace tess::CanvasSpace {
namespace {

const Vec2 kReferenceSize{1920, 1080};

Vec2 screenSize() {
    // At least one pixel each way, so that no division by zero follows from an empty window.
    return glm::max(platform().screenSize(), 1);
}

} // namespace

float pixelsPerUnit() {
    const Vec2 ratio = screenSize() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 size() {
    // At 1024 x 768 the ratios are 0.533 and 0.711; the smaller gives 1920 x 1440 units.
    return glm::max(screenSize() / pixelsPerUnit(), kReferenceSize);
}

Vec3 screenToWorld(Vec2 screenPoint) {
    return {(screenPoint - screenSize() / 2.0f) / pixelsPerUnit() * kWorldUnitsPerUnit, kDepth};
}

Vec2 worldToScreen(Vec3 worldPoint) {
    return Vec2(worldPoint) / kWorldUnitsPerUnit * pixelsPerUnit() + screenSize() / 2.0f;
}

} // namespace tess::CanvasSpace
