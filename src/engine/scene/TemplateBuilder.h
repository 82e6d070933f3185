#pragma once

#include <memory>

namespace tess {

class Node;
struct Markup;

/// The tree that an expanded template describes, outside the scene. Throws AssetError at the first mistake.
std::unique_ptr<Node> buildTree(const Markup& root);

} // namespace tess
