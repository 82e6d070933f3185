/*
 * Answers ad requests from the one shared AdPlayer. load() calls back before it returns, with an
 * ad that carries just the format, and show() plays it and translates the player's outcome into
 * events. The player is held by pointer and has to outlive the client.
 */
#pragma once

#include "platform/phone/AdPlayer.h"

#include <functional>
#include <string>

namespace tess {

/// Stands in for an ad network that hands out ads as objects, one for each request.
class AdNetworkClient {
public:
    enum class Format { RewardedVideo, FullScreenVideo, NativeBanner, NativeInterstitial };
    enum class Event { Clicked, RewardVerified, Skipped, VideoError, Closed };

    struct Request {
        Format format;
        std::string slot;
        int width = 0;
        int height = 0;
        bool vertical = false;
        std::string rewardName;
        int rewardAmount = 0;
        std::string userId;
        std::string extra;
    };

    struct Ad {
        Format format;
    };

    explicit AdNetworkClient(AdPlayer& player) : player_(&player) {}

    static void load(const Request& request, const std::function<void(Ad)>& onLoaded) { onLoaded({request.format}); }

    /// The last event is always Closed.
    void show(Ad ad, const std::function<void(Event)>& onEvent) {
        // The ad and the callback are captured by value because the video ends long after show()
        // has returned. If the player is busy, VideoError and Closed arrive before show() returns.
        player_->play([ad, onEvent](AdPlayer::Outcome outcome) {
            if (outcome != AdPlayer::Outcome::Watched)
                onEvent(outcome == AdPlayer::Outcome::Skipped ? Event::Skipped : Event::VideoError);
            else if (ad.format == Format::RewardedVideo)
                onEvent(Event::RewardVerified);
            // A watched FullScreenVideo gives this event alone.
            onEvent(Event::Closed);
        });
    }

private:
    AdPlayer* player_;
};

} // namespace tess
