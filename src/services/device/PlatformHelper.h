#pragma once

#include "framework/SingletonOfMono.h"

#include <filesystem>
#include <string>

namespace tess {

struct Phone;

/// The phone's services, or our stand-ins for them, for the current World.
Phone& phone();

/// The bridge to the app's Android side. It calls the activity's methods by name, and in each frame passes the
/// activity's messages to onMessage on the active nodes that they name. Calling a method that is not there throws.
class PlatformHelper : public SingletonOfMono<PlatformHelper> {
public:
    static PlatformHelper& instance() { return getInst(); }

    void sendToAndroid(std::string_view functionName, std::string_view data);
    bool getBoolByAndroid(std::string_view functionName, std::string_view data);
    std::string getStringByAndroid(std::string_view functionName, std::string_view data);
    bool isEU();
    static std::string getGetDeviceID();

    /// Has the media scanner list a new photo.
    static void scanFile(const std::filesystem::path& file);

    void update() override;
    bool onMessage(std::string_view name, std::string_view argument) override;
    void onApplicationPause(bool paused) override;

private:
    static void applicationQuit();
};

} // namespace tess
