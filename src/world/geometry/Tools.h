#pragma once

#include "engine/math/Math.h"
#include "framework/utils/CommonUtils.h"

#include <array>
#include <string>

namespace tess {

/// A corner, or the middle of a side, of the rectangle between the two ends of a flight.
enum class MiddlePosType {
    MPT_LeftMiddle = 0,
    MPT_LeftTop = 1,
    MPT_LeftTopMiddle = 2,
    MPT_RightMiddle = 3,
    MPT_RightTop = 4,
    MPT_RightTopMiddle = 5,
};

constexpr auto enumValues(MiddlePosType /*type*/) {
    using enum MiddlePosType;
    return std::array{MPT_LeftMiddle,  MPT_LeftTop,  MPT_LeftTopMiddle,
                      MPT_RightMiddle, MPT_RightTop, MPT_RightTopMiddle};
}

/// The curves that icons fly along, in the x-y plane, and a few odd queries.
namespace Tools {

/// The quadratic curve from p0 to p2 that bends towards p1. It goes on beyond either end.
Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t);

/// A control point for Bezier, at the depth of the start.
Vec3 GetMiddlePos(Vec3 startPos, Vec3 endPos, MiddlePosType type);
Vec3 RandomMiddlePos(Vec3 startPos, Vec3 endPos);

/// A direction across the line between two points, to its one side (0) or its other (1).
Vec3 GetCZPFLine(Vec3 startPos, Vec3 endPos, int lineType);

/// The point at an angle in radians of a spiral about the z axis, at the depth of `originPos`. `dir` -1 mirrors it.
Vec3 ArchimedeanSpiral(float a, float b, float angle, Vec3 originPos, int dir = 1);

/// Whether the only widget at a screen point is one named "ClickNoIgnore".
bool IsPointerOverGameObject(Vec2 screenPosition);

std::string DeviceIdentifier();
std::string DeviceModel();

/// The node's component of a type, added if it has none.
using CommonUtils::GetOrAddComponet;

} // namespace Tools
} // namespace tess
