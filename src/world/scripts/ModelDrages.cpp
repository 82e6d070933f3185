/*
 * Splits dragging into two phases by the mouse button: while it is up, each frame picks the node
 * under the pointer, and while it is held that choice is frozen and the node follows.
 */
#include "world/scripts/ModelDrages.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/GameMgr.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace tess {

TESS_COMPONENT(ModelDrages);

void ModelDrages::update() {
    const Vec2 mouse = input().mousePosition();
    if (!isDrage)
        pick(mouse);
    isDrage = input().mouseHeld();
    if (isDrage && go)
        go->setPosition(GameMgr::getInst().Camera3D().screenToWorldPoint({mouse, depth}) + offset);
}

void ModelDrages::pick(Vec2 mouse) {
    const Camera& camera = GameMgr::getInst().Camera3D();
    const std::optional<RaycastHit> hit = physics::raycast(camera.screenPointToRay(mouse));
    if (hit && go.get() != hit->node)
        log::info("{}", hit->node->name());
    go = hit ? hit->node : nullptr;
    if (go) {
        depth = camera.worldToScreenPoint(go->position()).z;
        // Keeps the grabbed point under the pointer, so the node does not jump to centre itself
        // there when the drag starts.
        offset = go->position() - camera.screenToWorldPoint({mouse, depth});
    }
}

} // namespace tess
