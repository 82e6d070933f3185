/*
 * Keeps a set of loaded placements: load adds one, show takes it out and hands playback to the ad
 * player, and an optional listener is told how it went.
 */
#include "platform/phone/VideoAdService.h"

#include "platform/Log.h"

namespace tess {

void VideoAdService::initialize(std::string_view gameId, bool testMode) {
    log::info("The stand-in video service serves {}{}", gameId, testMode ? " in test mode" : "");
    initialized_ = true;
}

void VideoAdService::load(const std::string& placement) {
    const bool loaded = initialized_ && hasAds;
    if (loaded)
        ready_.insert(placement);
    if (listener_)
        loaded ? listener_->onAdReady(placement) : listener_->onAdError("no ad for " + placement);
}

void VideoAdService::show(const std::string& placement) {
    // A placement that was not ready ends here, without a word to the listener.
    if (ready_.erase(placement) == 0)
        return;
    if (listener_)
        listener_->onAdStart(placement);
    player_->play([this, placement](AdPlayer::Outcome outcome) {
        // The listener is read when playback ends, so one replaced or taken back meanwhile is not
        // called.
        if (listener_)
            listener_->onAdFinish(placement, outcome);
    });
}

} // namespace tess
