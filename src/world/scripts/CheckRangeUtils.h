#pragma once

#include "engine/scene/Node.h"

/// Whether a target lies in an area that is laid out from an attacker, along its forward and right.
namespace tess::CheckRangeUtils {

bool CheckCircleRange(const Node& start, const Node& target, float radius);
/// `angle` is the whole opening, in degrees.
bool CheckSectorRange(const Node& attacker, const Node& attacked, float radius, float angle);
/// A rectangle that begins at the attacker.
bool CheckRectangleRange(const Node& attacker, const Node& target, float forwardDistance, float width);
/// A rectangle around the attacker, without the line that is level with it.
bool CheckRectangleMiddleRange(const Node& attacker, const Node& target, float forwardDistance, float width);

// The same on the screen, where forward is down.
bool CheckRectangleRange2(Vec2 attacker, Vec2 target, float forwardDistance, float width);
bool CheckRectangleMiddleRange2(Vec2 attacker, Vec2 target, float forwardDistance, float width);
bool CheckRectangleMiddleRange2(const Node& attacker, const Node& target, float forwardDistance, float width);

/// Whether the tank's camera has it in its picture.
bool CheckEnemyIsView(const Node* target);

} // namespace tess::CheckRangeUtils
