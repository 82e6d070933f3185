#pragma once

#include "engine/core/Pointees.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

inline constexpr int kLayerCount = 32;

/// Whether a search below a node also looks at inactive nodes.
enum class Search { Active, All };

/// An object of the scene: a name, a pose, components and children. A node owns its components and children, and the
/// World owns the nodes at the top.
///
/// Lookups that return a pointer give null when there is nothing; those that return a reference throw, which ends the
/// running callback and is logged as a problem. A pointer or reference is good until the frame ends; keep a Handle.
class Node final : public Object, public Transform {
public:
    /// A node outside the scene, where nothing on it wakes. Game code wants create().
    explicit Node(std::string name);
    ~Node() override;

    /// A new, active node under a parent, or at the top of the scene.
    static Node& create(std::string name, Node* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string path() const;

    /// 0 to 31: the bit of this node in the masks of cameras and physics queries.
    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Whether this node and all above it are active, and in the scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Null at the top of the scene.
    Node* parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    /// Becomes the last child of `parent`, or goes to the top of the scene for null.
    void setParent(Node* parent, bool keepWorldPose = true);
    /// Whether this node is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;

    Pointees<Node> children() const { return Pointees<Node>(children_); }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& childAt(int index) const { return *children_.at(index); }
    int siblingIndex() const;
    /// An index past either end means that end.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    /// The node at a path of child names such as "bg/Up/Text", active or not. A step ".." goes up and "." stays.
    Node* find(std::string_view path) const;
    Node& child(std::string_view path) const;
    /// The T on the node at a path.
    template <class T>
    T& child(std::string_view path) const {
        return child(path).require<T>();
    }

    Pointees<Component> components() const { return Pointees<Component>(components_); }

    /// Adds a component, after those it needs. On an active node it wakes at once.
    template <class T>
    T& add() {
        return static_cast<T&>(add(componentType<T>()));
    }
    Component& add(const ComponentType& type);

    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// The first component of exactly this type.
    Component* get(const ComponentType& type) const;

    template <class T>
    T& require() const {
        T* found = get<T>();
        if (!found)
            throwMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& getOrAdd() {
        T* found = get<T>();
        return found ? *found : add<T>();
    }

    /// The first T on this node or above it.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }

    /// The first T on this node or below it, depth first. Search::Active leaves out deactivated children.
    template <class T>
    T* getInChildren(Search search = Search::Active) const {
        T* found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i)
            if (children_[i]->activeSelf_ || search == Search::All)
                found = children_[i]->getInChildren<T>(search);
        return found;
    }

    /// Every T on this node and below it, depth first.
    template <class T>
    std::vector<T*> getAllInChildren(Search search = Search::Active) {
        std::vector<T*> all;
        visit(search, [&all](Node& node) {
            for (Component& component : node.components())
                if (T* found = dynamic_cast<T*>(&component))
                    all.push_back(found);
        });
        return all;
    }

    /// Calls `visitor` with this node and each below it, depth first.
    template <class Visitor>
    void visit(Search search, Visitor&& visitor) {
        visitor(*this);
        for (Node& child : children())
            if (child.activeSelf_ || search == Search::All)
                child.visit(search, visitor);
    }

    /// Calls onMessage on each component. Returns whether any knew the name.
    bool sendMessage(std::string_view name, std::string_view argument = {});

    /// Destroys this node and all below it before the frame is drawn, or after some game time.
    void destroy(float delay = 0);
    /// Destroys it at once. This too is safe inside the node's own callbacks.
    void destroyNow();

    /// Lets a node at the top of the scene outlast scene switches.
    void keepAcrossScenes() { keptAcrossScenes_ = true; }
    bool isKeptAcrossScenes() const { return keptAcrossScenes_; }

    /// For building a tree outside the scene: makes `child` the last child, and tells nobody.
    Node& adopt(std::unique_ptr<Node> child);
    /// For building a tree outside the scene: adds just this component, and does not wake it.
    Component& attach(const ComponentType& type);
    /// Takes in trees that were built outside the scene. All are in place before any wakes.
    void plant(std::vector<std::unique_ptr<Node>> trees);
    /// Gives up the children of a node outside the scene.
    std::vector<std::unique_ptr<Node>> releaseChildren();

private:
    friend class Component;
    friend class World;

    void invalidateChildPoses() override;
    std::unique_ptr<Node> detach();
    std::unique_ptr<Component> release(Component& component);
    void updateActivity();
    void markActivity(std::vector<Component*>& affected);
    void notifyChildrenChanged();
    void notifyParentChanged(bool keptWorldPose);
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dying_ = false;
    bool keptAcrossScenes_ = false;
    bool isSceneRoot_ = false;
};

} // namespace tess
