/*
 * Answers what the pointer is over, in the UI through uiSystem and in the tank by a physics ray
 * from GameMgr's camera, and has two helpers for a node's direct children.
 */
#include "framework/utils/CommonUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "framework/GameMgr.h"
#include "framework/utils/LayersConst.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace tess::CommonUtils {

bool IsClickUI(std::span<const Node* const> ignoreTrArray) {
    // On a phone without a touch, the point tested is (0, 0).
    const Vec2 point = platform().isPhone() && input().gestureTouches().empty() ? Vec2(0) : input().mousePosition();
    if (ignoreTrArray.empty())
        return uiSystem().raycast(point) != nullptr;
    // An ignored node may lie beneath another one, so all hits are needed here and not just one.
    const std::vector<Node*> hits = uiSystem().raycastAll(point);
    return !hits.empty() && std::ranges::find_first_of(hits, ignoreTrArray) == hits.end();
}

Ray getRayFromCamera() {
    return GameMgr::getInst().Camera3D().screenPointToRay(input().mousePosition());
}

std::optional<RaycastHit> getRayHitFromCamera(int layer) {
    return physics::raycast(getRayFromCamera(), physics::kUnlimited, LayersConst::getOpenLayer(layer));
}

std::vector<RaycastHit> getAllRayHitFromCamera(std::optional<int> layer) {
    // Leaving the layer out means the default layers of physics, which is not the same as passing
    // layer 0.
    const std::uint32_t layers = layer ? LayersConst::getOpenLayer(*layer) : physics::kDefaultLayers;
    return physics::raycastAll(getRayFromCamera(), physics::kUnlimited, layers);
}

std::vector<Node*> GetTransformChilds(const Node& targetParent) {
    std::vector<Node*> children;
    for (Node& child : targetParent.children())
        children.push_back(&child);
    return children;
}

void ChangeLayer(Node& tr, std::string_view layerName, bool isChageAll) {
    const std::optional<int> layer = LayersConst::find(layerName);
    // An unknown name is logged and leaves the node and its children as they were.
    if (!layer) {
        log::info("Layer中不存在,请手动添加LayerName");
        return;
    }
    tr.setLayer(*layer);
    // Goes one level deep: grandchildren keep their layer.
    if (isChageAll)
        for (Node& child : tr.children())
            child.setLayer(*layer);
}

} // namespace tess::CommonUtils
