#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace tess {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The blend from `from` to `to`, which stops at either end.
template <class T>
T lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * clamp01(fraction);
}

/// Where `value` lies between `from` and `to`, in [0, 1]; 0 when they are equal.
constexpr float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// The same angle in [0, 360).
float wrapAngle(float degrees);

/// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);

/// The direction of a vector, or zero for one too short to have any. Never NaN.
Vec3 normalized(Vec3 vector);
Vec2 normalized(Vec2 vector);

/// Whether two points are the same but for rounding.
bool nearlyEqual(Vec3 a, Vec3 b);

/// The unsigned angle between two directions; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);

Vec3 clampMagnitude(Vec3 vector, float maxLength);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The rotation about z, then x, then y. A positive x looks down.
Quat fromEuler(Vec3 degrees);

/// The angles that fromEuler turns into this rotation, each in [0, 360).
Vec3 toEuler(Quat rotation);

Quat angleAxis(float degrees, Vec3 axis);

/// The rotation that points z along `forward`, with y as near to `up` as it can be; none for a zero `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest way from one rotation to another, which stops at either end.
Quat slerp(Quat from, Quat to, float fraction);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return {matrix * Vec4(point, 1)};
}

} // namespace tess
