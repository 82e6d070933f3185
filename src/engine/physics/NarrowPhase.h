#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Sweep.h"

// The exact tests on single colliders, and all that knows of Bullet.
namespace tess {

/// Where a sweep first meets a collider, given its passage through the collider's bounds.
std::optional<RaycastHit> castAgainst(Collider& collider, const Sweep& sweep, const Passage& passage);

bool hullsOverlap(Collider& a, Collider& b);

} // namespace tess
