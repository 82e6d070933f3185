#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// Turns one node to face another. When either is missing nothing happens, and `onComplete` does not run.
namespace tess::LookAtUtils {

void LookAtTargetLerp(Node* owner, const Node* target, float seconds, std::function<void()> onComplete = {});

// These two turn about the vertical only.
void LookAtTarget2DLerp(Node* owner, const Node* target, float seconds, std::function<void()> onComplete = {});
void LookAtTarget2D(Node* owner, const Node* target);

} // namespace tess::LookAtUtils
