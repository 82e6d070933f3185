/*
 * Keeps one shared list of subscriptions per event and changes it by copy on write. A raise holds
 * a second reference to the list it walks; add and the removals see that through editable() and
 * switch the map to a copy, so the walk's iterators stay valid.
 */
#include "framework/events/EventManager.h"

#include <algorithm>

namespace tess {
namespace {

/// A list that a raise is walking is left to that raise, and the change goes into a copy.
template <class List>
List& editable(std::shared_ptr<List>& list) {
    if (!list) {
        list = std::make_shared<List>();
    } else if (list.use_count() > 1) {
        list = std::make_shared<List>(*list);
    }
    return *list;
}

} // namespace

void EventManager::add(const EventName& event, Subscription subscription) {
    Subscriptions& list = editable(callbackList[&event]);
    // Listeners of destroyed components are dropped here, when the next one is added to the same
    // event.
    std::erase_if(list, std::mem_fn(&Subscription::hasEnded));
    list.push_back(std::move(subscription));
}

void EventManager::removeLast(const EventName& event, const void* owner) {
    Subscriptions& list = editable(callbackList[&event]);
    const auto last = std::ranges::find(list.rbegin(), list.rend(), owner, &Subscription::owner);
    // A reverse iterator's base() is one place further on. For a match at index 1, last.base() is
    // index 2 and std::next(last).base() is index 1.
    if (last != list.rend())
        list.erase(std::next(last).base());
}

void EventManager::removeAll(const void* owner) {
    const auto owned = [owner](const Subscription& subscription) { return subscription.owner == owner; };
    for (auto& entry : callbackList) {
        // Tested first, so that a list being walked is not copied when the owner has nothing in
        // it.
        if (std::ranges::any_of(*entry.second, owned))
            std::erase_if(editable(entry.second), owned);
    }
}

void EventManager::raise(const EventName& event, const void* argument) const {
    const auto entry = callbackList.find(&event);
    if (entry == callbackList.end())
        return;
    const std::shared_ptr<const Subscriptions> list = entry->second;
    for (const Subscription& subscription : *list) {
        // Checked at each step, since an earlier listener in this raise may have destroyed the
        // component.
        if (!subscription.hasEnded())
            (*subscription.receiver)(argument);
    }
}

} // namespace tess
