/*
 * Dispatches calls by method name. Queries return their answer as text, while the other methods
 * return an empty string and leave any answer in messages_ until takeMessages() fetches it.
 */
#include "platform/phone/AndroidActivity.h"

#include <stdexcept>

namespace tess {

std::string AndroidActivity::call(std::string_view method, std::string_view /*argument*/) {
    if (method == "isEU")
        return "0";
    if (method == "IsReadyGDTRewardVideo")
        return adLoaded_ ? "true" : "false";

    if (method == "checkPermissions")
        messages_.push_back({"CameraPanel", "checkPermissionsBack", grantsPermissions ? "1" : "0"});
    else if (method == "LoadGDTAds")
        adLoaded_ = true;
    else if (method == "ShowGDTAds")
        showAd();
    else
        throw std::invalid_argument("the activity has no method " + std::string(method));
    return {};
}

void AndroidActivity::showAd() {
    // Captures `this` and may run seconds later, when the player ends the video, so the activity
    // must still exist then.
    const auto answer = [this](AdPlayer::Outcome outcome) {
        using enum AdPlayer::Outcome;
        messages_.push_back({"AdManager", "receiveGDT",
                             outcome == Watched   ? "reward"
                             : outcome == Skipped ? "Skipped"
                                                  : "failed"});
    };
    // Each load pays for one show. The ad is used up even if the player is busy, in which case
    // play() answers with Failed.
    if (std::exchange(adLoaded_, false))
        player_->play(answer);
    else
        answer(AdPlayer::Outcome::Failed);
}

} // namespace tess
