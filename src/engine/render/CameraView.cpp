/*
 * Derives the frustum's planes and the screen scale once from the matrices, so that testing a
 * sphere takes at most six dot products.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

namespace tess {

CameraView::CameraView(const glm::mat4& cameraToWorld, const glm::mat4& projection)
    : viewProjection(projection * glm::inverse(cameraToWorld)), axes(cameraToWorld), eye(cameraToWorld[3]),
      aspect(projection[1][1] / projection[0][0]), zoom_(projection[1][1]), perspective_(projection[3][3] == 0) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) {
        // Each pair keeps clip x, y or z between -w and w, positive inside. The division by the
        // normal's length makes the results distances, comparable with a radius.
        const glm::vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes_[i] = plane / glm::length(glm::vec3(plane));
    }
}

bool CameraView::sees(const BoundingSphere& sphere) const {
    const glm::vec4 center(sphere.center, 1);
    // Never rejects a visible sphere, but may accept one just outside a corner.
    return std::ranges::all_of(planes_, [&](glm::vec4 plane) { return glm::dot(plane, center) >= -sphere.radius; });
}

float CameraView::sizeOnScreen(const BoundingSphere& sphere) const {
    constexpr float kNearest = 0.001f;
    // By distance rather than depth, so that turning the camera changes nothing.
    return sphere.radius * zoom_ / (perspective_ ? std::max(glm::distance(eye, sphere.center), kNearest) : 1);
}

} // namespace tess
