#pragma once

#include "engine/scene/Component.h"

namespace tess {

enum class CameraTargetType { Null = 0, Fish = 1 };

/// Marks a node that the camera follows when it is tapped.
class CameraTarget : public Component {
public:
    CameraTargetType targetType = CameraTargetType::Null;
    /// How far away the camera keeps.
    float distance = 0;
};

} // namespace tess
