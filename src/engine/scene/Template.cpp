/*
 * Keeps templates as dormant trees among the assets and makes instances by cloning them. A clone
 * takes two passes, nodes and components first and attributes second, with a table from each
 * original to its twin for redirecting pointers. Only the finished tree is planted under a parent,
 * which is when it can wake.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/MarkupExpander.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

#include <algorithm>

namespace tess {
namespace {

/// Copies the shape of a tree first and the attributes after, when every handle has something to point to.
class Cloner {
public:
    std::unique_ptr<Node> clone(const Node& original) {
        std::unique_ptr<Node> copy = copyShape(original);
        const Remap remap = [this](Object* object) { return copyOf(object); };
        // Components come in tree order, and each is told of its attributes right after its own
        // are copied, when those further down the list still lack theirs.
        for (const auto& [from, to] : components_) {
            for (const Attributes::Attribute& attribute : from->type().attributes().all())
                if (attribute.copy)
                    attribute.copy(*from, *to, remap);
            to->onAttributesChanged();
        }
        return copy;
    }

private:
    std::unique_ptr<Node> copyShape(const Node& original) {
        auto copy = std::make_unique<Node>(original.name());
        copy->setActive(original.activeSelf());
        copy->setLayer(original.layer());
        copy->setLocalPosition(original.localPosition());
        copy->setLocalRotation(original.localRotation());
        copy->setLocalScale(original.localScale());
        copies_.emplace_back(&original, copy.get());

        for (const Component& component : original.components()) {
            // Brings in no needed components, so the twins match the originals one for one, in the
            // same order.
            Component& twin = copy->attach(component.type());
            twin.setEnabled(component.enabled());
            components_.emplace_back(&component, &twin);
            copies_.emplace_back(&component, &twin);
        }
        for (const Node& child : original.children())
            copy->adopt(copyShape(child));
        return copy;
    }

    Object* copyOf(Object* object) const {
        // An object outside the tree is not in the table and comes back unchanged, as does null.
        // If a component refers to a child node and to a node elsewhere, its twin refers to the
        // child's copy and to that same other node.
        const auto found = object ? std::ranges::find(copies_, object, &Copy::first) : copies_.end();
        return found == copies_.end() ? object : found->second;
    }

    using Copy = std::pair<const Object*, Object*>;

    std::vector<Copy> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

} // namespace

const Node* findTemplate(std::string_view path) {
    const auto read = [path] {
        return assets().exists(std::string(path) + ".xml") ? buildTree(readExpandedMarkup(path)) : nullptr;
    };
    return assets().load<const Node>(path, read).get();
}

const Node* loadTemplate(std::string_view path) {
    const Node* found = findTemplate(path);
    // A broken file also gives null but has been reported already, so only a missing one is
    // reported here.
    if (!found && !assets().exists(std::string(path) + ".xml"))
        log::problem("There is no template {}", path);
    return found;
}

std::unique_ptr<Node> cloneTree(const Node& original) {
    return Cloner().clone(original);
}

Node& instantiate(const Node& original, Node* parent) {
    std::vector<std::unique_ptr<Node>> trees;
    // Moving the list leaves the node itself in place on the heap, so this reference outlasts the
    // move.
    Node& copy = *trees.emplace_back(cloneTree(original));
    (parent ? *parent : world().sceneRoot()).plant(std::move(trees));
    return copy;
}

Node* instantiate(std::string_view path, Node* parent) {
    const Node* original = loadTemplate(path);
    return original ? &instantiate(*original, parent) : nullptr;
}

} // namespace tess
