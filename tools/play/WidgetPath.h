#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace tess {

/// The active node at a path such as "ShopPanel/List/Row[2]/Price", or null. The first name is that of a node anywhere
/// in the scene, and the one nearest the top wins. Indices count only active siblings of the same name.
Node* findActiveNode(std::string_view path);

/// The path by which findActiveNode() finds an active node: from the view it belongs to, if it has one.
std::string pathOf(const Node& node);

} // namespace tess
