/*
 * Turns expanded markup into a dormant tree in two passes. The first makes the nodes and
 * components and queues each element with what it made; the second goes through the queue and
 * hands attributes and special child elements to their readers. Last, the components are told that
 * their attributes are set. The queue holds raw pointers, so the markup has to outlive the build.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/assets/Markup.h"
#include "engine/scene/Attributes.h"

namespace tess {
namespace {

// Returns false for a name that nodes do not know, which sends it on to the component. The name
// and layer count as known because makeNode has already applied them.
bool readNodeAttribute(Node& node, std::string_view name, std::string_view text) {
    if (name == "active")
        node.setActive(parsed<bool>(text));
    else if (name == "position")
        node.setLocalPosition(parsed<Vec3>(text));
    else if (name == "rotation")
        node.setLocalEulerAngles(parsed<Vec3>(text));
    else if (name == "scale")
        node.setLocalScale(parsed<Vec3>(text));
    else
        return name == "name" || name == "layer";
    return true;
}

/// Gives an attribute to a component, or else to the first of those it needs that knows it.
bool readComponentAttribute(Component& component, std::string_view name, std::string_view text) {
    if (name == "enabled") {
        component.setEnabled(parsed<bool>(text));
        return true;
    }
    const Attributes& attributes = component.type().attributes();
    if (const Attributes::Attribute* attribute = attributes.find(name)) {
        attribute->read(component, text);
        return true;
    }
    // attachOnce has put the needed components on the same node, so get finds them. The search
    // goes deep first: if A needs B and C, and B needs D, the order is A, B, D, C.
    for (const ComponentType* needed : attributes.needed())
        if (readComponentAttribute(*component.node().get(*needed), name, text))
            return true;
    return false;
}

// Needed components go on first, at any depth, and one that the node already has is reused. The
// recursion relies on the needs having no cycle.
Component& attachOnce(Node& node, const ComponentType& type) {
    for (const ComponentType* needed : type.attributes().needed())
        attachOnce(node, *needed);
    Component* existing = node.get(type);
    return existing ? *existing : node.attach(type);
}

/// Makes every node and component first and reads the attributes after, so that a child path can point ahead.
class TreeBuilder {
public:
    std::unique_ptr<Node> build(const Markup& root) {
        std::unique_ptr<Node> tree = makeNode(root, 0);
        for (const Pending& pending : pending_)
            read(pending);
        for (Component* component : tree->getAllInChildren<Component>(Search::All))
            component->onAttributesChanged();
        return tree;
    }

private:
    struct Pending {
        const Markup* element;
        /// Null for an element that only adds a component.
        Node* node;
        /// Null for a bare node.
        Component* component;
    };

    std::unique_ptr<Node> makeNode(const Markup& element, int parentLayer) {
        auto node = std::make_unique<Node>(element.get<std::string>("name", element.tag));
        // A node without a layer takes its parent's: under a root with layer 5, a child that sets
        // none gets 5, while one that sets 8 passes 8 on to its own children.
        element.blame("layer", [&] { node->setLayer(element.get("layer", parentLayer)); });

        const bool bare = element.tag == "Node" || element.tag == "Scene";
        Component* component = bare ? nullptr : &makeComponent(element, *node);
        pending_.push_back({&element, node.get(), component});
        makeContent(element, *node, component);
        return node;
    }

    /// The components of a node come before its children, wherever they are written.
    void makeContent(const Markup& element, Node& node, const Component* owner) {
        std::vector<const Markup*> childNodes;
        for (const Markup& child : element.children) {
            // Asked first, because an element that the owner reads itself is not a node even if it
            // has a name; read handles it later.
            if (owner && owner->type().attributes().findElement(child.tag))
                continue;
            // The name decides: a component's element with one becomes a child node holding that
            // component, and without one just adds the component to this node.
            if (child.find("name") || child.tag == "Node") {
                childNodes.push_back(&child);
                continue;
            }
            Component& component = makeComponent(child, node);
            // With a null node, an attribute such as position goes to the component and never to
            // the node it sits on.
            pending_.push_back({&child, nullptr, &component});
            for (const Markup& inner : child.children)
                if (!component.type().attributes().findElement(inner.tag))
                    inner.fail("<" + child.tag + "> has no name, so it is not a node and cannot hold <" + inner.tag +
                               ">");
        }
        for (const Markup* child : childNodes)
            node.adopt(makeNode(*child, node.layer()));
    }

    static Component& makeComponent(const Markup& element, Node& node) {
        const ComponentType* type = ComponentType::withTag(element.tag);
        if (!type)
            element.fail("there is no component or macro <" + element.tag + ">");
        return attachOnce(node, *type);
    }

    static void read(const Pending& pending) {
        const Markup& element = *pending.element;
        for (const Markup::Attribute& attribute : element.attributes) {
            element.blame(attribute.name, [&] {
                // The node has first claim, so position on a named component element moves the
                // node, and the component is offered only what the node does not know.
                if (!(pending.node && readNodeAttribute(*pending.node, attribute.name, attribute.value)) &&
                    !(pending.component && readComponentAttribute(*pending.component, attribute.name, attribute.value)))
                    element.fail("<" + element.tag + "> has no attribute " + attribute.name);
            });
        }
        if (!pending.component)
            return;
        // Only the component's own type is asked for a reader, unlike attributes, which may pass
        // to needed components.
        for (const Markup& child : element.children)
            if (const auto* reader = pending.component->type().attributes().findElement(child.tag))
                child.blame(child.tag, [&] { (*reader)(*pending.component, child); });
    }

    std::vector<Pending> pending_;
};

} // namespace

std::unique_ptr<Node> buildTree(const Markup& root) {
    return TreeBuilder().build(root);
}

} // namespace tess
