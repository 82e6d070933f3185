/*
 * Converts points between world, viewport and screen pixels, and builds the matrices that a view
 * is made of. Both rest on half the extent seen at a given distance, so picking agrees with what
 * is drawn. While enabled, the camera is registered with the render system.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Attributes.h"
#include "platform/Platform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tess {
namespace {

std::uint32_t maskOfLayers(std::string_view text) {
    std::uint32_t mask = 0;
    // Layers 0 and 3 give 1 + 8 = 9. The remainder keeps the shift below 32, so 32 means layer 0.
    for (const std::string_view layer : splitList(text, " ,"))
        mask |= 1U << parsed<std::uint32_t>(layer) % 32;
    return mask;
}

} // namespace

TESS_COMPONENT(Camera);

void Camera::describe(Attributes& attributes) {
    attributes.add("fieldOfView", &Camera::fieldOfView);
    attributes.add("orthographic", &Camera::orthographic);
    attributes.add("orthographicSize", &Camera::orthographicSize);
    attributes.add("near", &Camera::nearPlane);
    attributes.add("far", &Camera::farPlane);
    attributes.add("depth", &Camera::depth);
    attributes.add("cullingMask", &Camera::cullingMask);
    attributes.shorthand<Camera>("layers", [](Camera& self, auto text) { self.cullingMask = maskOfLayers(text); });
    attributes.add("background", &Camera::background);
    attributes.add("keepDepth", &Camera::keepDepth);
}

Vec2 Camera::pixelSize() const {
    // At least one pixel each way, so that aspect() never divides by zero.
    return glm::max(target ? target->size() : platform().screenSize(), 1);
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    return worldToViewportPoint(point) * Vec3(pixelSize(), 1);
}

Vec3 Camera::screenToWorldPoint(Vec3 point) const {
    return viewportToWorldPoint(point / Vec3(pixelSize(), 1));
}

Vec3 Camera::worldToViewportPoint(Vec3 point) const {
    // The conjugate undoes a unit rotation, so local z is the distance in front of the camera,
    // negative behind it.
    const Vec3 local = glm::conjugate(node().rotation()) * (point - node().position());
    const Vec2 half = halfExtent(local.z, aspect());
    // At the eye of a perspective camera the extent is zero; the middle of the viewport stands in
    // for a division by zero.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * halfExtent(point.z, aspect()), point.z);
    return node().position() + node().rotation() * local;
}

Ray Camera::screenPointToRay(Vec2 point) const {
    // Two points on the line through the pixel serve both projections: the rays fan out in
    // perspective and run parallel when orthographic.
    const Vec3 origin = screenToWorldPoint({point, nearPlane});
    return {origin, normalized(screenToWorldPoint({point, farPlane}) - origin)};
}

CameraView Camera::view(Vec2 size) const {
    const Vec2 half = halfExtent(nearPlane, size.x / size.y);
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                         : glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    CameraView view(glm::translate(Mat4(1), node().position()) * glm::mat4_cast(node().rotation()), projection);
    view.layerMask = cullingMask;
    return view;
}

void Camera::onEnable() {
    renderSystem().add(*this);
}

void Camera::onDisable() {
    renderSystem().remove(*this);
}

Vec2 Camera::halfExtent(float distance, float aspect) const {
    // With 60 degrees, half the height at distance 10 is 10 * tan(30°), about 5.77. An
    // orthographic camera ignores the distance.
    return Vec2(aspect, 1) * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

} // namespace tess
