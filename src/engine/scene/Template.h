#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string_view>

// A template is an XML file that describes a tree of nodes (docs/templates.md). It is read once, into a dormant tree
// outside the scene, and each instance is a clone of that tree. Paths have no ".xml".
namespace tess {

/// The dormant tree of a template, which lives as long as the World. Null, without a word, when there is no such
/// file; null and a problem that names file and line when it is broken.
const Node* findTemplate(std::string_view path);

/// The same, but a missing file is a problem too.
const Node* loadTemplate(std::string_view path);

/// A copy of a tree, outside the scene. Handles among its attributes that point into the tree point into the copy.
std::unique_ptr<Node> cloneTree(const Node& original);

/// A copy of a template or of a live tree, with its name and local pose, as the last child of `parent` or at the top
/// of the scene. The whole copy is built before anything in it wakes.
Node& instantiate(const Node& original, Node* parent = nullptr);

/// An instance of the template at a path. Null, and a problem, when it is missing or broken.
Node* instantiate(std::string_view path, Node* parent = nullptr);

} // namespace tess
