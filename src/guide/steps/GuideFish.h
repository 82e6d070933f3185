#pragma once

/// The opening of a new game, in which the camera meets the guide fish and follows it to the middle of the tank.
namespace tess::GuideFish {

inline constexpr float kSwimSeconds = 2;

/// Holds it still before the camera, out at the edge of the tank.
void greet();
/// Lets it swim in through the fish walls, with the camera behind it.
void leadTheWay();
/// Leaves it to itself, and pulls the camera back over the empty tank.
void arrive();

} // namespace tess::GuideFish
