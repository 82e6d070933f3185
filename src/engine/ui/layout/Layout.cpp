/*
 * markDirty climbs from a changed node to the topmost one whose size no group decides, and queues
 * that root once. flush empties the queue, and layOut sizes each root and arranges the groups
 * under it, one axis at a time. Measuring recurses through wantedSize, contentSize and
 * LayoutGroup::measure.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace tess::Layout {
namespace {

struct Backlog {
    std::vector<Handle<Node>> roots;
    /// The changes that a layout makes do not call for it again.
    const Node* inProgress = nullptr;
};

bool isArrangedByParent(const Node& node) {
    return node.parent() && enabledOn<LayoutGroup>(*node.parent()) && LayoutGroup::takesPart(node);
}

// A group takes precedence over a graphic on the same node; with neither, the content is 0 long.
float contentSize(const Node& node, int axis) {
    if (const auto* group = enabledOn<LayoutGroup>(node))
        return group->measure(axis);
    auto* graphic = enabledOn<Graphic>(node);
    return graphic ? graphic->preferredSize(axis) : 0;
}

void arrangeBelow(const Node& node, int axis) {
    const auto* group = enabledOn<LayoutGroup>(node);
    if (!group)
        return;
    group->arrange(axis);
    for (const Node& child : node.children())
        if (LayoutGroup::takesPart(child))
            arrangeBelow(child, axis);
}

void layOut(Node& root) {
    RectTransform* rect = RectTransform::of(root);
    if (!rect)
        return;
    auto& backlog = world().service<Backlog>();
    // The outer root is remembered and put back at the end, so layouts may nest.
    const Node* outer = std::exchange(backlog.inProgress, &root);
    for (int axis = 0; axis < 2; ++axis) {
        // The root gets its size before its children are arranged, because they are placed within
        // the room it has.
        if (ContentFitter::fits(root, axis))
            rect->setSize(axis, wantedSize(root, axis));
        arrangeBelow(root, axis);
    }
    backlog.inProgress = outer;
}

Node& rootOf(Node& node) {
    return isArrangedByParent(node) ? rootOf(*node.parent()) : node;
}

} // namespace

void markDirty(Node& node) {
    if (!node.activeInHierarchy())
        return;
    Node& root = rootOf(node);
    if (!enabledOn<LayoutGroup>(root) && !enabledOn<ContentFitter>(root))
        return;
    auto& backlog = world().service<Backlog>();
    // The search keeps a root from being queued twice.
    if (&root != backlog.inProgress && std::ranges::find(backlog.roots, Handle<Node>(root)) == backlog.roots.end())
        backlog.roots.emplace_back(root);
}

void flush() {
    // A layout only ever dirties others below it, so this ends.
    std::vector<Handle<Node>>& roots = world().service<Backlog>().roots;
    while (!roots.empty()) {
        // The node may be gone by now, or may have come under a group since it was queued, so its
        // root is looked up again. It is popped first because layOut can add to the queue.
        Node* root = roots.back().get();
        roots.pop_back();
        if (root)
            layOut(rootOf(*root));
    }
}

void rebuild(Node& node) {
    layOut(rootOf(node));
    // Nodes placed by a group were reached from their own root; the others start a layout of their
    // own.
    node.visit(Search::Active, [](Node& below) {
        if (!isArrangedByParent(below))
            layOut(below);
    });
}

float wantedSize(const Node& node, int axis) {
    // A size of 0 is a real request; only a negative one falls through.
    if (const auto* element = enabledOn<LayoutElement>(node); element && element->size(axis) >= 0)
        return element->size(axis);
    if (ContentFitter::fits(node, axis))
        return node.get<ContentFitter>()->limit(contentSize(node, axis), axis);
    return RectTransform::of(node)->size()[axis];
}

} // namespace tess::Layout
