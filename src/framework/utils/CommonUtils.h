#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Small questions about nodes, and about what lies under the pointer: the mouse, or on a phone the first touch.
namespace tess::CommonUtils {

/// Whether the pointer is over the UI. Over any of the ignored nodes the answer is false, whatever else is there.
bool IsClickUI(std::span<const Node* const> ignoreTrArray = {});

/// From the tank's camera through the pointer.
Ray getRayFromCamera();

/// The first thing on that ray in one layer.
std::optional<RaycastHit> getRayHitFromCamera(int layer);

/// Everything on that ray, or only what is in one layer.
std::vector<RaycastHit> getAllRayHitFromCamera(std::optional<int> layer = {});

template <class T>
T& GetOrAddComponet(Node& go) {
    return go.getOrAdd<T>();
}

/// The direct children as they are now, which may then be moved or destroyed.
std::vector<Node*> GetTransformChilds(const Node& targetParent);

/// Puts a node, and with `isChageAll` its direct children, on the layer of a name in LayersConst.
void ChangeLayer(Node& tr, std::string_view layerName, bool isChageAll = true);

} // namespace tess::CommonUtils
