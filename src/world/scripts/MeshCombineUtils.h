#pragma once

#include "engine/scene/Node.h"

namespace tess::MeshCombineUtils {

/// Makes the meshes on and below a node one mesh on that node, where they stand now, and deactivates the nodes that
/// had them. A node that drew nothing before takes the material of the first.
void MeshCombine(Node& parent);

} // namespace tess::MeshCombineUtils
