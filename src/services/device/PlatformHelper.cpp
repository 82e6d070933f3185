/*
 * Carries calls and messages between the game and the Android activity. Calls by name go through
 * getStringByAndroid, and the other variants drop or interpret its text. Incoming messages are
 * taken in update and handed to the node that they name. Pausing the app also cancels its
 * notifications.
 */
#include "services/device/PlatformHelper.h"

#include "platform/Escaped.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/phone/Phone.h"
#include "services/device/NotificationMain.h"

namespace tess {

TESS_COMPONENT(PlatformHelper);

Phone& phone() {
    return world().service<Phone>();
}

void PlatformHelper::sendToAndroid(std::string_view functionName, std::string_view data) {
    getStringByAndroid(functionName, data);
}

// Only the exact text "true" counts: "True" or "1" gives false.
bool PlatformHelper::getBoolByAndroid(std::string_view functionName, std::string_view data) {
    return getStringByAndroid(functionName, data) == "true";
}

std::string PlatformHelper::getStringByAndroid(std::string_view functionName, std::string_view data) {
    return phone().activity.call(functionName, data);
}

// Any answer but "0" counts as the EU, an empty one included.
bool PlatformHelper::isEU() {
    return getStringByAndroid("isEU", {}) != "0";
}

std::string PlatformHelper::getGetDeviceID() {
    return platform().device().id;
}

void PlatformHelper::scanFile(const std::filesystem::path& file) {
    phone().activity.scanFile(file);
}

void PlatformHelper::update() {
    for (const AndroidActivity::Message& message : phone().activity.takeMessages()) {
        Node* receiver = world().find(message.object);
        // A node that is missing or does not take the message only causes a warning, and the loop
        // goes on with the next message.
        if (!receiver || !receiver->sendMessage(message.method, message.text))
            log::warning("Nobody took the message {} to {}", message.method, message.object);
    }
}

bool PlatformHelper::onMessage(std::string_view name, std::string_view argument) {
    if (name != "receiveAndroidMsg")
        return false;
    log::info("vatnor receive android msg:{}", log::escaped(argument));
    return true;
}

void PlatformHelper::onApplicationPause(bool paused) {
    if (paused)
        applicationQuit();
}

void PlatformHelper::applicationQuit() {
    log::info(">>>>>>>>>>>>>>OnApplicationQuit");
    NotificationMain::getInst().clearAllNotifications();
}

} // namespace tess
