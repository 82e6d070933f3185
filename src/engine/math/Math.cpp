/*
 * Helpers for angles, vectors and rotations that also settle the degenerate cases. Angles come in
 * and go out as degrees and are radians only around the trigonometry. The rotation functions lean
 * on normalized(), which returns exactly zero for a vector too short to have a direction, so they
 * can test for that by comparing.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace tess {
namespace {

constexpr float kTiny = 1e-5F;

} // namespace

float wrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle plus 360 rounds to 360 itself, which is outside the range.
    return wrapped < 360 ? wrapped : 0;
}

float deltaAngle(float from, float to) {
    const float turn = wrapAngle(to - from);
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec3();
}

Vec2 normalized(Vec2 vector) {
    return {normalized(Vec3(vector, 0))};
}

bool nearlyEqual(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kTiny;
}

float angleBetween(Vec3 a, Vec3 b) {
    // Adding 0 turns a dot product of -0 into +0; atan2(0, -0) would make the angle of a zero
    // vector 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0F));
}

Vec3 clampMagnitude(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? normalized(vector) * maxLength : vector;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    // Returning the target itself avoids overshoot and makes arrival exact.
    return glm::distance(from, to) <= maxDistance ? to : from + normalized(to - from) * maxDistance;
}

Quat fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4F) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
        radians.y = std::atan2(-right.z, right.x);
    }

    // Rounding must not turn an angle of zero into 359.9999.
    const auto readBack = [](float angle) { return std::abs(angle) < 2e-6F ? 0 : wrapAngle(glm::degrees(angle)); };
    return {readBack(radians.x), readBack(radians.y), readBack(radians.z)};
}

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), normalized(axis)));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = normalized(forward);
    if (forward == Vec3())
        return {};
    Vec3 right = normalized(glm::cross(up, forward));
    // With `up` zero or along `forward`, another up is needed. Looking straight up, -z serves,
    // which keeps right at +x.
    if (right == Vec3())
        right = normalized(glm::cross(std::abs(forward.y) < 0.9F ? kUp : -forward.y * kForward, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, clamp01(fraction)));
}

} // namespace tess
