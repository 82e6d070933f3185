#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>

namespace tess {

/// A ball around something, in the world.
struct BoundingSphere {
    glm::vec3 center{0};
    float radius = 0;
};

/// What one camera sees in one frame: all that culling and the shaders need to know of it.
struct CameraView {
    CameraView() = default;
    CameraView(const glm::mat4& cameraToWorld, const glm::mat4& projection);

    bool sees(const BoundingSphere& sphere) const;
    bool shows(int layer) const { return (layerMask >> layer & 1U) != 0; }
    /// The sphere's radius on the screen, as a share of half the screen's height.
    float sizeOnScreen(const BoundingSphere& sphere) const;

    glm::mat4 viewProjection{1};
    /// The camera's right, up and forward.
    glm::mat3 axes{1};
    glm::vec3 eye{0};
    float aspect = 1;
    std::uint32_t layerMask = ~0U;
    float time = 0;
    float focusDistance = 0;

private:
    std::array<glm::vec4, 6> planes_{};
    float zoom_ = 1;
    bool perspective_ = false;
};

} // namespace tess
