#pragma once

#include "framework/SingletonOfMono.h"
#include "platform/phone/NotificationService.h"

namespace tess {

/// The game's side of local notifications: it registers our three channels when it wakes, and logs what becomes of
/// each notification.
class NotificationMain : public SingletonOfMono<NotificationMain> {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* NewsChannelId = "news_channel2";
    static constexpr const char* ReminderChannelId = "reminder_channel1";

    /// One without a group goes to the game's own channel.
    void SendNotification(Notification notification);
    void clearAllNotifications();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    NotificationService* manager = nullptr;
};

} // namespace tess
