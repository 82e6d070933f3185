/*
 * Keeps the node tree, in which a node owns its children and components, and parent_ points back
 * without owning. A null parent passed to create or setParent stands for the World's scene root.
 * Activity is worked out from the top down by markActivity, which collects the components
 * affected, and followNode then makes their callbacks. destroy only queues the node in the World,
 * while destroyNow finishes the components at once and moves the subtree to the World's graveyard.
 */
#include "engine/scene/Node.h"

#include "engine/core/Guarded.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace tess {
namespace {

template <class T>
auto findOwner(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    return std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
}

// The object must be in the list, as its place is used unchecked. Ownership is moved out before
// the erase, which would otherwise delete the object.
template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto place = findOwner(owners, owned);
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

} // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::create(std::string name, Node* parent) {
    Node& owner = parent ? *parent : world().sceneRoot();
    Node& node = owner.adopt(std::make_unique<Node>(std::move(name)));
    node.updateActivity();
    owner.notifyChildrenChanged();
    return node;
}

std::string Node::path() const {
    return parent() ? parent()->path() + '/' + name_ : name_;
}

void Node::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        throw std::out_of_range("a layer is a number from 0 to 31");
    // The new layer is in place before onLayerChanged runs, and setting the same layer again calls
    // nothing.
    if (std::exchange(layer_, layer) != layer)
        for (Component& component : components())
            component.onLayerChanged();
}

void Node::setLayerRecursively(int layer) {
    visit(Search::All, [layer](Node& node) { node.setLayer(layer); });
}

void Node::setActive(bool active) {
    if (active == activeSelf_)
        return;
    activeSelf_ = active;
    // The parent is told even if an inactive ancestor means that the node's effective state stays
    // the same.
    if (parent_)
        parent_->notifyChildrenChanged();
    updateActivity();
}

void Node::setParent(Node* parent, bool keepWorldPose) {
    Node& owner = parent ? *parent : world().sceneRoot();
    if (&owner == parent_ || dying_ || !exists())
        return;
    // This also refuses the node itself, which isWithin counts as its own ancestor. A cycle would
    // cut the subtree off from the root and leave it owning itself.
    if (owner.isWithin(*this))
        throw std::logic_error(path() + " cannot become a child of itself");

    Node& previous = *parent_;
    owner.children_.push_back(takeOut(previous.children_, *this));
    parent_ = &owner;
    setParentPose(parent, keepWorldPose);
    notifyParentChanged(keepWorldPose);
    previous.notifyChildrenChanged();
    owner.notifyChildrenChanged();
    // Activity comes last, so components hear of the new parent before its state enables or
    // disables them.
    updateActivity();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

int Node::siblingIndex() const {
    return parent_ ? static_cast<int>(findOwner(parent_->children_, *this) - parent_->children_.begin()) : 0;
}

void Node::setSiblingIndex(int index) {
    if (!parent_)
        return;
    index = std::clamp(index, 0, parent_->childCount() - 1);
    if (index == siblingIndex())
        return;
    // The index is the final position, because the node is out of the list when it is inserted.
    // With children A, B, C, moving A to 2 leaves B, C and then gives B, C, A.
    std::unique_ptr<Node> self = takeOut(parent_->children_, *this);
    parent_->children_.insert(parent_->children_.begin() + index, std::move(self));
    parent_->notifyChildrenChanged();
}

void Node::setAsLastSibling() {
    // This is one past the last index, which setSiblingIndex clamps: with four children, 4 becomes
    // 3.
    setSiblingIndex(parent_ ? parent_->childCount() : 0);
}

Node* Node::find(std::string_view path) const {
    // For "a/b" the step is "a" and the search goes on with "b". Without a slash the step is the
    // whole path, which ends the walk.
    const std::string_view step = path.substr(0, path.find('/'));
    const auto goOnFrom = [&](Node* node) {
        return node && step.size() < path.size() ? node->find(path.substr(step.size() + 1)) : node;
    };
    if (step == "..")
        return goOnFrom(parent());
    // An empty step stays on this node, so "a//b" equals "a/b", and "/a" starts here rather than
    // at the root.
    if (step == "." || step.empty())
        return goOnFrom(const_cast<Node*>(this));
    // Siblings may share a name. If two are called "a" and only the second has a child "b", "a/b"
    // still finds it.
    for (Node& child : children())
        if (Node* found = child.name_ == step ? goOnFrom(&child) : nullptr)
            return found;
    return nullptr;
}

Node& Node::child(std::string_view path) const {
    Node* found = find(path);
    if (!found)
        throw std::runtime_error(this->path() + " has no child " + std::string(path));
    return *found;
}

Component& Node::add(const ComponentType& type) {
    for (const ComponentType* needed : type.attributes().needed())
        if (!get(*needed))
            add(*needed);
    Component& component = attach(type);
    component.followNode();
    return component;
}

Component* Node::get(const ComponentType& type) const {
    // Only the exact type matches; a component of a derived class is passed over.
    for (Component& component : components())
        if (&component.type() == &type)
            return &component;
    return nullptr;
}

bool Node::sendMessage(std::string_view name, std::string_view argument) {
    bool known = false;
    // Every component is asked, even after one has known the name.
    for (Component& component : components())
        guarded(name, [&] { known |= component.onMessage(name, argument); });
    return known;
}

void Node::destroy(float delay) {
    world().doomedNodes_.push_back({this, Time::now() + delay});
}

void Node::destroyNow() {
    if (dying_ || !exists() || !parent_)
        return;
    dying_ = true;
    // With dying_ set the node counts as inactive, so running components in the subtree get
    // onDisable here, before finish sends onDestroy.
    updateActivity();
    // A callback may still rescue a child, as a pool does with what it has lent.
    for (Component* component : getAllInChildren<Component>(Search::All))
        if (component->node().isWithin(*this))
            component->finish();

    visit(Search::All, [](Node& node) {
        for (Component& component : node.components())
            component.retire();
        node.retire();
    });
    Node& previous = *parent_;
    world().graveyard_.push_back(detach());
    previous.notifyChildrenChanged();
}

// Makes no callbacks and leaves activity alone; both are up to the caller. Children of the scene
// root get no parent pose.
Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->setParentPose(isSceneRoot_ ? nullptr : this, false);
    return *children_.emplace_back(std::move(child));
}

// Wakes nothing: the caller must bring the component in line, as add does with followNode.
Component& Node::attach(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.create());
    component.node_ = this;
    component.type_ = &type;
    return component;
}

// All trees are adopted and marked before the first followNode, so a component that wakes in the
// first tree can already find nodes in the last.
void Node::plant(std::vector<std::unique_ptr<Node>> trees) {
    std::vector<Component*> affected;
    for (std::unique_ptr<Node>& tree : trees) {
        Node& planted = adopt(std::move(tree));
        planted.notifyParentChanged(false);
        planted.markActivity(affected);
    }
    notifyChildrenChanged();
    for (Component* component : affected)
        component->followNode();
}

std::vector<std::unique_ptr<Node>> Node::releaseChildren() {
    std::vector<std::unique_ptr<Node>> released;
    // detach erases the node from children_, so the front is the next one each time and the order
    // is kept.
    while (!children_.empty())
        released.push_back(children_.front()->detach());
    return released;
}

void Node::invalidateChildPoses() {
    for (Node& child : children())
        child.invalidatePose();
}

std::unique_ptr<Node> Node::detach() {
    std::unique_ptr<Node> self = takeOut(parent_->children_, *this);
    parent_ = nullptr;
    setParentPose(nullptr, false);
    return self;
}

std::unique_ptr<Component> Node::release(Component& component) {
    return takeOut(components_, component);
}

void Node::updateActivity() {
    // The whole subtree knows its new state before any callback runs. Callbacks may come back here, so the World's
    // list is used as a stack.
    std::vector<Component*>& affected = world().changingActivity_;
    const std::size_t first = affected.size();
    markActivity(affected);
    // Goes by index, since a nested call may reallocate the list. If this call holds entries 0 to
    // 2, the nested one starts at 3 and cuts the list back to 3 before it returns.
    for (std::size_t i = first; i < affected.size(); ++i)
        affected[i]->followNode();
    affected.resize(first);
}

void Node::markActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && parent_ && parent_->activeInHierarchy_;
    // The children's state depends on this one and their own flags, so if it has not changed, the
    // walk can stop here.
    if (active == activeInHierarchy_)
        return;
    activeInHierarchy_ = active;
    for (Component& component : components())
        affected.push_back(&component);
    for (Node& child : children())
        child.markActivity(affected);
}

void Node::notifyChildrenChanged() {
    for (Component& component : components())
        guarded(component.type().name(), [&] { component.onChildrenChanged(); });
}

void Node::notifyParentChanged(bool keptWorldPose) {
    for (Component& component : components())
        guarded(component.type().name(), [&] { component.onParentChanged(keptWorldPose); });
}

void Node::throwMissing(const std::type_info& type) const {
    throw std::runtime_error(path() + " has no " + typeName(type));
}

} // namespace tess
