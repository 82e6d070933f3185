#pragma once

#include "platform/phone/AdPlayer.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

/// Stands in for the app's Android side: methods that are called by name, and messages back to named nodes.
class AndroidActivity {
public:
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };

    explicit AndroidActivity(AdPlayer& player) : player_(&player) {}

    /// The method's result as text: "true" or "false" for a flag. Throws for a method that the activity lacks.
    std::string call(std::string_view method, std::string_view argument = {});

    /// Has the media scanner list a new file, so that the gallery shows it.
    void scanFile(const std::filesystem::path& file) { gallery_.push_back(file); }
    const std::vector<std::filesystem::path>& gallery() const { return gallery_; }

    /// The messages since it was last asked.
    std::vector<Message> takeMessages() { return std::exchange(messages_, {}); }

    bool grantsPermissions = true;

private:
    void showAd();

    AdPlayer* player_;
    bool adLoaded_ = false;
    std::vector<Message> messages_;
    std::vector<std::filesystem::path> gallery_;
};

} // namespace tess
