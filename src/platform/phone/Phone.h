#pragma once

#include "platform/phone/AdNetworkClient.h"
#include "platform/phone/AndroidActivity.h"
#include "platform/phone/NotificationService.h"
#include "platform/phone/VideoAdService.h"

namespace tess {

/// Our stand-ins for what a phone offers an app. A build for a real phone puts the real things behind these names.
struct Phone {
    AdPlayer adPlayer;
    AndroidActivity activity{adPlayer};
    VideoAdService videoAds{adPlayer};
    AdNetworkClient adNetwork{adPlayer};
    NotificationService notifications;
};

} // namespace tess
