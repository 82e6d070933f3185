#pragma once

#include "platform/Clock.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tess {

struct NotificationChannel {
    enum class Style { Default, Popup };
    enum class Privacy { Private, Public };

    std::string id;
    std::string name;
    std::string description;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    Style style = Style::Popup;
    Privacy privacy = Privacy::Public;
};

struct Notification {
    std::string title;
    std::string body;
    LocalTime deliveryTime;
    std::optional<int> badgeNumber;
    bool reschedule = false;
    /// The id of its channel.
    std::string group;
    std::string smallIcon;
    std::string largeIcon;
    int id = 0;
};

/// Stands in for the device's local notifications. It shows none: it only says when one would have been shown.
class NotificationService {
public:
    struct Handlers {
        std::function<void(const Notification&)> delivered = [](const Notification&) {};
        /// Its time came while it had no channel to be shown in.
        std::function<void(const Notification&)> expired = [](const Notification&) {};
        std::function<void()> clicked = [] {};
    } handlers;

    void initialize(std::vector<NotificationChannel> channels) { channels_ = std::move(channels); }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    /// Returns the id that it was given.
    int schedule(Notification notification);
    void cancelAll() { pending_.clear(); }
    const std::vector<Notification>& pending() const { return pending_; }

    void deliverDue(const Clock& clock);

private:
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> pending_;
    int lastId_ = 0;
};

} // namespace tess
