#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Routine.h"

#include <concepts>
#include <functional>
#include <string_view>

namespace tess {

class Node;

/// Behaviour or data on a node, which owns it.
///
/// A component wakes when its node first becomes active in the hierarchy, is then enabled, and starts before its first
/// update. Only a component that woke hears of its destruction. An exception ends the callback that threw it, and is
/// logged. The constructor and destructor also run for the dormant copy inside a loaded template, and node() is not
/// set in the constructor: they should do nothing but keep members.
class Component : public Object {
public:
    /// Hide this to list the members that templates can set and that cloning copies. See Attributes.
    static void describe(Attributes& /*attributes*/) {}

    Node& node() const { return *node_; }
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// True between onEnable and onDisable.
    bool isActiveAndEnabled() const { return running_; }

    /// Runs a routine up to its first wait, and from then on until it ends or the node is deactivated or destroyed.
    /// On an inactive node nothing runs.
    TaskId startRoutine(Routine routine);

    /// Calls back after some game time, also on an inactive node, unless this component is destroyed first.
    TaskId callAfter(float delay, std::function<void()> callback);

    static bool isPending(TaskId task);
    static void cancel(TaskId task);
    void stopAllRoutines();
    void cancelDelayedCalls();

    /// Takes this component off its node, before the frame is drawn. To destroy the node, use node().destroy().
    void removeFromNode();
    void removeFromNodeNow();

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // A component is visited each frame only for those of these three that its class overrides.
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// Sent to the components of every active node.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    /// A call by name, from a clip's event or from outside the game. Returns whether the name was known.
    virtual bool onMessage(std::string_view /*name*/, std::string_view /*argument*/) { return false; }

    // These four also reach components that have not woken.
    /// The node has a new parent, or its first one as the root of a new instance.
    virtual void onParentChanged(bool /*keptWorldPose*/) {}
    /// A child was added, removed, moved among its siblings, activated or deactivated.
    virtual void onChildrenChanged() {}
    virtual void onLayerChanged() {}
    /// A template, a clone or a clip has written to the attributes.
    virtual void onAttributesChanged() {}

private:
    friend class Node;
    friend class World;

    /// Makes the calls that bring this component in line with its node and its enabled flag.
    void followNode();
    void finish();

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool hasTasks_ = false;
    bool listed_[ComponentType::TickCount] = {};
};

namespace detail {

// The address of an inherited function has the type of the class that declared it.
using ComponentCall = void (Component::*)();
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::fixedUpdate), ComponentCall>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::update), ComponentCall>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::lateUpdate), ComponentCall>;

} // namespace detail

template <class T>
const ComponentType& componentType() {
    static const ComponentType type({
        &typeid(T),
        [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
        &T::describe,
        {!detail::InheritsFixedUpdate<T>, !detail::InheritsUpdate<T>, !detail::InheritsLateUpdate<T>},
    });
    return type;
}

} // namespace tess

/// In a component's source file: lets templates write it as an element, under its class name or another tag.
#define TESS_COMPONENT_AS(Class, tag)                                                                                  \
    [[maybe_unused]] static const bool kRegistered##Class = ::tess::componentType<Class>().registerAs(tag)
#define TESS_COMPONENT(Class) TESS_COMPONENT_AS(Class, #Class)
