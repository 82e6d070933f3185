/*
 * Answers range questions from current positions and directions, storing nothing. The node
 * rectangles turn the target into an offset to the right and ahead, the screen ones subtract plain
 * points, and both end in isAhead. The middle variants fold that offset with abs, so one test
 * covers front and back.
 */
#include "world/scripts/CheckRangeUtils.h"

#include "engine/render/Camera.h"
#include "framework/GameMgr.h"

namespace tess::CheckRangeUtils {
namespace {

/// How far a target lies to the right of an attacker, and how far ahead.
Vec2 seenFrom(const Node& attacker, const Node& target) {
    const Vec3 offset = target.position() - attacker.position();
    return {glm::dot(attacker.right(), offset), glm::dot(attacker.forward(), offset)};
}

// The far end counts but the sides do not: length 4 and width 2 take y up to 4 and x strictly
// within 1.
bool isAhead(Vec2 offset, float length, float width) {
    return offset.y > 0 && offset.y <= length && std::abs(offset.x) < width / 2;
}

} // namespace

bool CheckCircleRange(const Node& start, const Node& target, float radius) {
    return glm::distance(start.position(), target.position()) <= radius;
}

// Half the opening lies on either side of forward: 90 takes angles below 45. Unlike in the circle,
// a target exactly at the radius is out.
bool CheckSectorRange(const Node& attacker, const Node& attacked, float radius, float angle) {
    const Vec3 offset = attacked.position() - attacker.position();
    return angleBetween(attacker.forward(), offset) < angle / 2 && glm::length(offset) < radius;
}

bool CheckRectangleRange(const Node& attacker, const Node& target, float forwardDistance, float width) {
    return isAhead(seenFrom(attacker, target), forwardDistance, width);
}

bool CheckRectangleMiddleRange(const Node& attacker, const Node& target, float forwardDistance, float width) {
    return isAhead(glm::abs(seenFrom(attacker, target)), forwardDistance / 2, width);
}

bool CheckRectangleRange2(Vec2 attacker, Vec2 target, float forwardDistance, float width) {
    // Subtracted this way round so that down is ahead: attacker y 5 and target y 2 give 3.
    return isAhead(attacker - target, forwardDistance, width);
}

bool CheckRectangleMiddleRange2(Vec2 attacker, Vec2 target, float forwardDistance, float width) {
    return isAhead(glm::abs(attacker - target), forwardDistance / 2, width);
}

bool CheckRectangleMiddleRange2(const Node& attacker, const Node& target, float forwardDistance, float width) {
    return CheckRectangleMiddleRange2(Vec2(attacker.position()), Vec2(target.position()), forwardDistance, width);
}

bool CheckEnemyIsView(const Node* target) {
    if (!target)
        return false;
    // A point behind the camera can also project within 0 to 1, hence the test of z.
    const Vec3 point = GameMgr::getInst().Camera3D().worldToViewportPoint(target->position());
    return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

} // namespace tess::CheckRangeUtils
