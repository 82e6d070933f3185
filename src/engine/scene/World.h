#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tess {

class Scheduler;

/// The moments of a frame at which the engine's systems work, in order.
enum class Phase {
    /// Before anything else: scene switches.
    FrameStart,
    /// Pointer events of the UI.
    Input,
    /// After each fixedUpdate: trigger notifications.
    FixedStep,
    /// After update.
    Tweens,
    Clips,
    /// After lateUpdate and deferred destruction, also in frames that are not drawn: layout.
    BeforeDrawing,
};

/// A service that takes part in the frame.
class System {
public:
    virtual ~System() = default;
    virtual void run(Phase phase) = 0;
};

/// One running game: its scene, clocks, routines and services. There is one at a time, reached through world().
/// Destroying it destroys every node, then the services, the newest first, and leaves nothing behind for the next.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame that comes `seconds` after the last. `draw` is called before the end-of-frame routines.
    void frame(float seconds, const std::function<void()>& draw = {});

    /// Tell the components of every active node.
    void notifyPause(bool paused);
    void notifyQuit();

    /// This World's one T, made when it is first asked for. A System takes part in each frame from then on.
    template <class T>
    T& service() {
        static const std::size_t index = newServiceIndex();
        if (index < servicesByIndex_.size() && servicesByIndex_[index])
            return *static_cast<T*>(servicesByIndex_[index]);
        const auto made = std::make_shared<T>();
        if constexpr (std::is_base_of_v<System, T>)
            addService({index, made, made.get()});
        else
            addService({index, made, nullptr});
        return *made;
    }

    /// Holds the nodes at the top of the scene as its children. It is nobody's parent().
    Node& sceneRoot() { return *sceneRoot_; }

    /// The first active node of a name anywhere in the scene, or what lies at a child path from it: "Canvas/Popouts".
    Node* find(std::string_view path);

    /// The first T on an active node.
    template <class T>
    T* find() {
        return sceneRoot_->getInChildren<T>();
    }

    /// Destroys the nodes at the top of the scene, but for those kept across scenes.
    void clearScene();

    Scheduler& scheduler() { return *scheduler_; }

    /// Read these through namespace Time.
    struct Clocks {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double now = 0;
        double realSinceStart = 0;
        std::uint64_t frame = 0;
    } clocks;

private:
    friend class Component;
    friend class Node;

    struct Service {
        std::size_t index;
        std::shared_ptr<void> object;
        System* system;
    };

    struct DoomedNode {
        Handle<Node> node;
        double dueTime;
    };

    static std::size_t newServiceIndex();
    void addService(Service service);
    void advanceClocks(float seconds);
    void run(Phase phase);
    void enlist(Component& component);
    void startNewComponents();
    void tick(ComponentType::Tick tick, void (Component::*call)());
    void destroyDoomed();
    void notifyAll(const std::function<void(Component&)>& notify);

    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<Service> services_;
    std::vector<void*> servicesByIndex_;
    double fixedTime_ = 0;

    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> ticking_[ComponentType::TickCount];
    std::vector<Component*> changingActivity_;
    std::vector<DoomedNode> doomedNodes_;
    std::vector<Handle<Component>> doomedComponents_;
    /// What was destroyed in this frame. It is freed at the end, when no callback can be standing in it.
    std::vector<std::unique_ptr<Object>> graveyard_;
};

/// The current World. There must be one.
World& world();

} // namespace tess
