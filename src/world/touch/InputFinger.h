#pragma once

#include "engine/math/Math.h"

/// What a finger does in this frame, by its place among the touches. On the desktop every index is the left mouse
/// button, which moves and stays for as long as it is held. A cancelled touch is never up.
namespace tess::InputFinger {

bool GetTouchDown(int index);
bool GetTouchUp(int index);
bool GetTouchMove(int index);
/// It is still down, moving or not.
bool GetTouchStay(int index);
/// The mouse position when there is no such touch.
Vec2 GetTouchPos(int index);

} // namespace tess::InputFinger
