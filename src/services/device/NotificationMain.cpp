/*
 * Queues local notifications, has the due ones delivered and logs their fate. awake fetches the
 * service that the other methods use, so it has to run before them. update then gives the service
 * the current time, and the handlers set in awake report what happened.
 */
#include "services/device/NotificationMain.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/phone/Phone.h"
#include "services/device/PlatformHelper.h"

namespace tess {
namespace {

void logEvent(const std::string& text) {
    log::info("Queueing event with text \"{}\"", text);
}

} // namespace

TESS_COMPONENT(NotificationMain);

void NotificationMain::SendNotification(Notification notification) {
    if (notification.group.empty())
        notification.group = ChannelId;
    const LocalTime time = notification.deliveryTime;
    // Subtracting the start of the day leaves the time of day. It is worked out before the
    // notification is moved into schedule.
    const std::chrono::hh_mm_ss clock(time - std::chrono::floor<std::chrono::days>(time));
    logEvent(fmt::format("Queued event with ID \"{}\" at time {:02}:{:02}", manager->schedule(std::move(notification)),
                         clock.hours().count(), clock.minutes().count()));
}

void NotificationMain::clearAllNotifications() {
    manager->cancelAll();
}

void NotificationMain::awake() {
    manager = &phone().notifications;
    // The id is copied because the logging is put off, and the reference may be gone by then.
    manager->handlers.delivered = [this](const Notification& delivered) {
        callAfter(
            0, [id = delivered.id] { logEvent(fmt::format("Notification with ID \"{0}\" shown in foreground.", id)); });
    };
    manager->handlers.expired = [](const Notification& expired) {
        logEvent(fmt::format("Notification with title \"{}\" expired and was not displayed.", expired.title));
    };
    manager->handlers.clicked = [] { log::info(">>>>>>>>>>>>>>>>>clickNotification"); };
    manager->initialize({
        {ChannelId, "Default Game Channel", "Generic notifications"},
        {NewsChannelId, "News Channel", "News feed notifications"},
        {ReminderChannelId, "Reminder Channel", "Reminder notifications"},
    });
}

void NotificationMain::update() {
    manager->deliverDue(platform().clock());
}

// The delivered handler captures this, so it must not outlive the component.
void NotificationMain::onDestroy() {
    manager->handlers = {};
}

} // namespace tess
