/*
 * Finds nodes by textual paths and writes such paths for nodes. Both directions count same-named
 * active siblings from zero, so the steps that stepTo() writes are the ones that parseStep() and
 * activeChild() read.
 */
#include "play/WidgetPath.h"

#include "engine/scene/World.h"

#include <fmt/core.h>

#include <charconv>

namespace tess {
namespace {

struct Step {
    std::string_view name;
    int index = 0;
};

Step parseStep(std::string_view text) {
    const std::size_t bracket = text.rfind('[');
    // Row[2] gives the name Row and index 2. Without a proper number in the brackets, as in
    // Row[x], the whole text is the name and the index 0.
    if (bracket == std::string_view::npos || !text.ends_with(']'))
        return {text};
    Step step{text.substr(0, bracket)};
    const auto [end, error] = std::from_chars(text.begin() + bracket + 1, text.end() - 1, step.index);
    return error == std::errc() && end == text.end() - 1 ? step : Step{text};
}

Node* activeChild(const Node& parent, Step step) {
    for (Node& child : parent.children())
        if (child.activeSelf() && child.name() == step.name && step.index-- == 0)
            return &child;
    return nullptr;
}

Node* follow(const Node& from, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Commits to one child per step; if the rest of the path fails below it, no sibling is tried.
    Node* child = activeChild(from, parseStep(path.substr(0, slash)));
    return child && slash != std::string_view::npos ? follow(*child, path.substr(slash + 1)) : child;
}

std::string stepTo(const Node& node) {
    const Node& parent = node.parent() ? *node.parent() : world().sceneRoot();
    int index = 0;
    for (const Node& sibling : parent.children()) {
        if (&sibling == &node)
            break;
        index += sibling.activeSelf() && sibling.name() == node.name() ? 1 : 0;
    }
    return index == 0 ? node.name() : fmt::format("{}[{}]", node.name(), index);
}

/// A view or an overlay: whatever stands directly on one of the UI's layers.
bool isView(const Node& node) {
    return node.parent() && node.parent()->name().starts_with("UILT_");
}

} // namespace

Node* findActiveNode(std::string_view path) {
    std::vector<const Node*> breadthFirst{&world().sceneRoot()};
    // Goes by index because push_back() may move the vector. Level after level is searched, so the
    // match nearest the root wins.
    for (std::size_t i = 0; i < breadthFirst.size(); ++i) {
        if (Node* found = follow(*breadthFirst[i], path))
            return found;
        for (const Node& child : breadthFirst[i]->children())
            if (child.activeSelf() && child.childCount() > 0)
                breadthFirst.push_back(&child);
    }
    return nullptr;
}

std::string pathOf(const Node& node) {
    // Climbs until it reaches a view or a node without a parent, and puts the steps together on
    // the way back.
    return isView(node) || !node.parent() ? stepTo(node) : pathOf(*node.parent()) + '/' + stepTo(node);
}

} // namespace tess
