/*
 * Keeps pending notifications sorted by delivery time, so that deliverDue() need only look at the
 * front.
 */
#include "platform/phone/NotificationService.h"

#include <algorithm>

namespace tess {

int NotificationService::schedule(Notification notification) {
    notification.id = ++lastId_;
    // The upper bound puts equal times in the order in which they were scheduled.
    const auto place = std::ranges::upper_bound(pending_, notification.deliveryTime, {}, &Notification::deliveryTime);
    return pending_.insert(place, std::move(notification))->id;
}

void NotificationService::deliverDue(const Clock& clock) {
    while (!pending_.empty() && pending_.front().deliveryTime <= clock.now()) {
        // Taken out of the list before its handler runs, so the handler may itself call schedule()
        // or cancelAll().
        const Notification due = std::move(pending_.front());
        pending_.erase(pending_.begin());
        const bool hasChannel = std::ranges::find(channels_, due.group, &NotificationChannel::id) != channels_.end();
        (hasChannel ? handlers.delivered : handlers.expired)(due);
    }
}

} // namespace tess
