#pragma once

#include "engine/scene/Node.h"

namespace tess {

inline constexpr float kSmallFishScale = 0.3F;

/// A new instance of a species' model, named by its id. Null, and a problem, when it has no template.
Node* createFishModel(int fishId, Node& parent);

} // namespace tess
