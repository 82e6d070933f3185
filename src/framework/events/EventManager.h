#pragma once

#include "framework/Singleton.h"
#include "framework/events/EventConst.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tess {

/// The bus on which the parts of the game announce changes to each other. Listeners run at once, in the order in
/// which they were added, and stay across scene switches until their owner removes them. A component's listeners also
/// end with it; any other owner must remove its own before it dies. A raise runs the listeners that were there when it
/// began, so they may come and go meanwhile; it allocates nothing. An exception from a listener ends the raise and
/// reaches the raiser.
class EventManager : public Singleton<EventManager> {
public:
    /// Adds a member function of the owner or any other callable. It takes the event's argument, or nothing.
    template <class Argument, class Owner, class Listener>
    void StartListening(const Event<Argument>& event, Owner* owner, Listener listener) {
        Subscription subscription{.owner = identityOf(owner)};
        if constexpr (std::is_base_of_v<Object, Owner>)
            subscription.life = Handle<Object>(owner);
        if constexpr (std::is_member_function_pointer_v<Listener>)
            subscription.receiver = receiving<Argument>(std::bind_front(listener, owner));
        else
            subscription.receiver = receiving<Argument>(std::move(listener));
        add(event, std::move(subscription));
    }

    /// Removes the listener that the owner added to this event last.
    template <class Owner>
    void StopListening(const EventName& event, const Owner* owner) {
        removeLast(event, identityOf(owner));
    }

    /// Removes all of the owner's listeners, from every event.
    template <class Owner>
    void StopListening(const Owner* owner) {
        removeAll(identityOf(owner));
    }

    void TriggerEvent(const Event<>& event) const { raise(event, nullptr); }

    template <class Argument>
    void TriggerEvent(const Event<Argument>& event, const std::type_identity_t<Argument>& argument) const {
        raise(event, &argument);
    }

private:
    using Receiver = std::function<void(const void* argument)>;

    struct Subscription {
        const void* owner;
        std::optional<Handle<Object>> life;
        std::shared_ptr<Receiver> receiver;

        bool hasEnded() const { return life && !*life; }
    };

    using Subscriptions = std::vector<Subscription>;

    /// An object is the same owner through whichever of its bases it is named.
    template <class Owner>
    static const void* identityOf(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            return dynamic_cast<const void*>(owner);
        } else {
            return owner;
        }
    }

    template <class Argument, class Listener>
    static std::shared_ptr<Receiver> receiving(Listener listener) {
        return std::make_shared<Receiver>(
            [listener = std::move(listener)]([[maybe_unused]] const void* argument) mutable {
                if constexpr (std::is_invocable_v<Listener&>) {
                    listener();
                } else {
                    listener(*static_cast<const Argument*>(argument));
                }
            });
    }

    void add(const EventName& event, Subscription subscription);
    void removeLast(const EventName& event, const void* owner);
    void removeAll(const void* owner);
    void raise(const EventName& event, const void* argument) const;

    std::unordered_map<const EventName*, std::shared_ptr<Subscriptions>> callbackList;
};

} // namespace tess
