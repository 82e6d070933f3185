/*
 * Runs the frame of the game and owns the order in which things happen in it. frame() moves the
 * clocks, catches up on fixed steps, then starts, updates, destroys and draws. Components enter
 * through enlist() into lists of handles, which the loops here check again before each call, since
 * a callback may stop or destroy any component. Callbacks run inside guarded().
 */
#include "engine/scene/World.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace tess {
namespace {

// Bounds the fixed steps that one frame has to catch up on: at scale 1 about 17, however long the
// stall was.
constexpr float kLongestFrame = 1.0F / 3;

World* current = nullptr;

// Searches depth first and skips inactive subtrees. A node of the right name does not end the
// search if the rest of the path leads to nothing active from it; the search then goes on below
// that node and after it.
Node* findActive(const Node& below, std::string_view name, std::string_view rest) {
    for (Node& child : below.children()) {
        if (!child.activeSelf())
            continue;
        Node* found = child.name() == name ? child.find(rest) : nullptr;
        if (!found || !found->activeInHierarchy())
            found = findActive(child, name, rest);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

World& world() {
    if (!current)
        throw std::logic_error("there is no World");
    return *current;
}

World::World() : sceneRoot_(std::make_unique<Node>("")), scheduler_(std::make_unique<Scheduler>()) {
    // Throwing here leaves the first World in place: current is not yet changed, and no destructor
    // runs for an object whose constructor threw.
    if (current)
        throw std::logic_error("there is already a World");
    current = this;
    sceneRoot_->isSceneRoot_ = true;
    sceneRoot_->activeInHierarchy_ = true;
}

World::~World() {
    // Nodes that callbacks make from here on never wake, so the loop ends.
    sceneRoot_->activeInHierarchy_ = false;
    while (sceneRoot_->childCount() > 0)
        sceneRoot_->childAt(sceneRoot_->childCount() - 1).destroyNow();
    graveyard_.clear();

    while (!services_.empty()) {
        // Taken off the list and out of the index before it is released at the end of the pass, so
        // that nobody is handed a service that is being destroyed. The loop also picks up services
        // that are made meanwhile.
        const Service newest = std::move(services_.back());
        services_.pop_back();
        servicesByIndex_[newest.index] = nullptr;
    }
    // Comes last, so that world() still answers while nodes and services are torn down above.
    current = nullptr;
}

void World::frame(float seconds, const std::function<void()>& draw) {
    advanceClocks(seconds);
    run(Phase::FrameStart);
    run(Phase::Input);
    // Leaves less than one step over for the next frame. From zero, a frame of 0.05 s runs two
    // steps, to 0.04, and 0.01 s is carried on.
    for (; fixedTime_ + Time::kFixedStep <= clocks.now; fixedTime_ += Time::kFixedStep) {
        tick(ComponentType::FixedUpdate, &Component::fixedUpdate);
        run(Phase::FixedStep);
    }
    startNewComponents();
    tick(ComponentType::Update, &Component::update);
    run(Phase::Tweens);
    run(Phase::Clips);
    scheduler_->resumeDue();
    // What this frame has made is started before it is first drawn.
    startNewComponents();
    tick(ComponentType::LateUpdate, &Component::lateUpdate);
    destroyDoomed();
    run(Phase::BeforeDrawing);
    if (draw)
        guarded("drawing", draw);
    scheduler_->resumeAtEndOfFrame();
    // Nodes and components destroyed during the frame stay in memory up to here, so pointers held
    // by running callbacks do not dangle.
    graveyard_.clear();
}

void World::notifyPause(bool paused) {
    notifyAll([paused](Component& component) { component.onApplicationPause(paused); });
}

void World::notifyQuit() {
    notifyAll(&Component::onApplicationQuit);
}

Node* World::find(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The rest keeps its slash: "Canvas/Popouts" is split into "Canvas" and "/Popouts". Without a
    // slash the rest is empty.
    return findActive(*sceneRoot_, name, path.substr(name.size()));
}

void World::clearScene() {
    // Collected first, because destroyNow() changes the list of children that is being walked.
    std::vector<Node*> leaving;
    for (Node& node : sceneRoot_->children())
        if (!node.isKeptAcrossScenes())
            leaving.push_back(&node);
    for (Node* node : leaving)
        node->destroyNow();
}

std::size_t World::newServiceIndex() {
    // Shared by all Worlds: a type keeps its index for as long as the program runs.
    static std::size_t count = 0;
    return count++;
}

void World::addService(Service service) {
    // Leaves null gaps for types this World has not been asked for. If the first one asked for has
    // index 2, the slots 0 and 1 are null.
    servicesByIndex_.resize(std::max(servicesByIndex_.size(), service.index + 1));
    servicesByIndex_[service.index] = service.object.get();
    services_.push_back(std::move(service));
}

void World::advanceClocks(float seconds) {
    clocks.unscaledDelta = seconds;
    // Only game time is capped and scaled. After a stall of 2 s at scale 0.5, delta is about
    // 0.167, while unscaledDelta is 2.
    clocks.delta = std::min(seconds, kLongestFrame) * clocks.scale;
    clocks.realSinceStart += seconds;
    clocks.now += clocks.delta;
    ++clocks.frame;
}

// The loops below go by index, because each callback may add to the list that is being walked.

void World::run(Phase phase) {
    // The size is read anew each time, so a system made during a phase still runs in that phase.
    for (std::size_t i = 0; i < services_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (System* system = services_[i].system)
            guarded("a system", [=] { system->run(phase); });
}

void World::enlist(Component& component) {
    if (!component.started_)
        unstarted_.emplace_back(component);
    // The listed_ flag keeps a component from entering a list twice when it stops and runs again
    // before tick() has swept it out.
    for (const auto tick : {ComponentType::FixedUpdate, ComponentType::Update, ComponentType::LateUpdate})
        if (component.type().wants(tick) && !std::exchange(component.listed_[tick], true))
            ticking_[tick].emplace_back(component);
}

void World::startNewComponents() {
    for (std::size_t i = 0; i < unstarted_.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = unstarted_[i].get();
        // The flag is set before the call, so start() runs once even if the component is in the
        // list twice. One that is not running now is dropped with the list but stays unstarted,
        // and enlist() will take it up again.
        if (component && component->running_ && !std::exchange(component->started_, true))
            guarded(component->type().name(), [=] { component->start(); });
    }
    unstarted_.clear();
}

void World::tick(ComponentType::Tick tick, void (Component::*call)()) {
    std::vector<Handle<Component>>& list = ticking_[tick];
    // Clearing the flag together with the removal lets enlist() add the component again once it
    // runs.
    std::erase_if(list, [tick](Handle<Component> component) {
        if (component && !component->running_)
            component->listed_[tick] = false;
        return !component || !component->running_;
    });
    // The count is fixed beforehand: what a callback adds waits for the next tick. Components that
    // have not started are passed over but stay listed.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].get(); component && component->running_ && component->started_)
            guarded(component->type().name(), [=] { (component->*call)(); });
}

void World::destroyDoomed() {
    // Works on a copy of the entry, as destroyNow() may run callbacks that make the list grow and
    // move. Due times are in game time, so at scale 0 a delayed destruction waits.
    for (std::size_t i = 0; i < doomedNodes_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (const DoomedNode doomed = doomedNodes_[i]; doomed.node && doomed.dueTime <= clocks.now)
            doomed.node->destroyNow();
    std::erase_if(doomedNodes_, [](const DoomedNode& doomed) { return !doomed.node; });

    for (std::size_t i = 0; i < doomedComponents_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Component* component = doomedComponents_[i].get())
            component->removeFromNodeNow();
    doomedComponents_.clear();
}

void World::notifyAll(const std::function<void(Component&)>& notify) {
    // The components are gathered once, and an earlier callback may have destroyed a later one,
    // hence the test.
    for (Component* component : sceneRoot_->getAllInChildren<Component>())
        if (component->exists())
            guarded(component->type().name(), [&] { notify(*component); });
}

} // namespace tess
