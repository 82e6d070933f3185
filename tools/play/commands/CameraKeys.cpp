#include "engine/scene/World.h"
#include "play/Commands.h"
#include "world/camera/CM_BaseCtrl.h"
#include "world/camera/FT_CameraController.h"

#include <nlohmann/json.hpp>

namespace tess {
namespace {

/// Null in a scene without the tank's camera, or on a platform that gives it no scheme.
Json cameraPose() {
    const auto* camera = world().find<FT_CameraController>();
    if (!camera || !camera->cM_BaseCtrl)
        return nullptr;
    const CM_BaseCtrl& scheme = *camera->cM_BaseCtrl;
    return {{"yaw", scheme.wantedYaw()}, {"pitch", scheme.wantedPitch()}, {"distance", scheme.wantedDistance()}};
}

const StateKeys kKeys{{"camera", cameraPose}};

} // namespace
} // namespace tess
