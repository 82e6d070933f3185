#pragma once

#include "engine/scene/Transform.h"
#include "world/geometry/Tools.h"

/// Geometry on the horizontal plane, whose points are (x, z).
namespace tess::MathUtils {

/// The curve helpers are those of the flights, on the same kinds of control point.
using MiddlePosType = tess::MiddlePosType;
using Tools::Bezier;
using Tools::GetMiddlePos;
using Tools::RandomMiddlePos;

/// One degree in radians.
inline constexpr float piDivide180 = 0.017453292F;

/// Hooks that do nothing.
inline void Test() {}
inline void Smooth() {}

inline bool IsFacingRight(const Transform& transform) {
    return transform.localEulerAngles().y <= 0;
}

inline void FacingRight(Transform& transform) {
    transform.setLocalEulerAngles({0, 0, 0});
}

inline void FacingLeft(Transform& transform) {
    transform.setLocalEulerAngles({0, 180, 0});
}

inline Vec2 GetVector2(Vec3 a) {
    return {a.x, a.z};
}

inline Vec3 GetVector3(Vec2 a) {
    return {a.x, 0, a.y};
}

inline float GetDistance(Vec3 a, Vec3 b) {
    return glm::distance(GetVector2(a), GetVector2(b));
}

inline float GetDistance(const Transform& a, const Transform& b) {
    return GetDistance(a.position(), b.position());
}

/// Not normalised.
inline Vec2 GetDirection(const Transform& a, const Transform& b) {
    return GetVector2(b.position() - a.position());
}

} // namespace tess::MathUtils
