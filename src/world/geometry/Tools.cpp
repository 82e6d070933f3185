/*
 * Computes points and control points of curves in the x-y plane, and passes a few queries on to
 * the UI and the platform. RandomMiddlePos only draws a type; GetMiddlePos does the work, and its
 * result can serve as the p1 of Bezier.
 */
#include "world/geometry/Tools.h"

#include "engine/ui/UISystem.h"
#include "framework/utils/EnumUtils.h"
#include "platform/Platform.h"

#include <cmath>

namespace tess::Tools {

Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Blends along both legs and then between the two results. At t 0.5 that is a quarter of p0,
    // half of p1 and a quarter of p2.
    return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
}

Vec3 GetMiddlePos(Vec3 startPos, Vec3 endPos, MiddlePosType type) {
    // The share of the way along each axis, for a line that rises to the right. One that falls has them swapped.
    const std::array<Vec2, 6> kShares{{{0, 0.5F}, {0, 1}, {0.5F, 1}, {0.5F, 0}, {1, 0}, {1, 0.5F}}};
    // The table is in the numeric order of MiddlePosType, and a value outside it makes at() throw.
    const Vec2& share = kShares.at(static_cast<std::size_t>(type));
    const Vec3 way = endPos - startPos;
    // With MPT_LeftTop, (0, 0) to (4, 2) rises and gives (0, 2), while (0, 2) to (4, 0) falls and
    // gives (4, 2). A level or upright line counts as rising.
    const bool rises = way.x * way.y >= 0;
    return {glm::mix(Vec2(startPos), Vec2(endPos), rises ? share : Vec2(share.y, share.x)), startPos.z};
}

Vec3 RandomMiddlePos(Vec3 startPos, Vec3 endPos) {
    return GetMiddlePos(startPos, endPos, EnumUtils::RandomRange<MiddlePosType>());
}

Vec3 GetCZPFLine(Vec3 startPos, Vec3 endPos, int lineType) {
    constexpr float kLevel = 0.001F;
    const Vec3 middle = (startPos + endPos) * 0.5F;
    const float drop = startPos.y - endPos.y;
    const Vec2 across =
        normalized(std::abs(drop) <= kLevel ? Vec2(middle.x, middle.y + 1) : Vec2(1, (startPos.x - endPos.y) / drop));
    const bool isOnSide = (lineType == 0 && across.y >= middle.y) || (lineType == 1 && across.y <= middle.y);
    return Vec3(across, middle.z) * (isOnSide ? 1.0F : -1.0F);
}

Vec3 ArchimedeanSpiral(float a, float b, float angle, Vec3 originPos, int dir) {
    const float radius = a + b * angle;
    return {radius * std::cos(angle), radius * static_cast<float>(dir) * std::sin(angle), originPos.z};
}

bool IsPointerOverGameObject(Vec2 screenPosition) {
    const auto hits = uiSystem().raycastAll(screenPosition);
    return hits.size() == 1 && hits.front()->name() == "ClickNoIgnore";
}

std::string DeviceIdentifier() {
    return platform().device().id;
}

std::string DeviceModel() {
    return platform().device().model;
}

} // namespace tess::Tools
