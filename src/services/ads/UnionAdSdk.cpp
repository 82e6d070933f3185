/*
 * Keeps loaded ads in a map by format and turns the client's events into ad results. A load's
 * callback fills the map, showing takes the ad out again, and closing a video requests the next
 * one. The map therefore tells whether a format is ready.
 */
#include "services/ads/UnionAdSdk.h"

#include <utility>

namespace tess {
namespace {

using Format = AdNetworkClient::Format;
using Event = AdNetworkClient::Event;

AdNetworkClient::Request requestFor(Format format) {
    switch (format) {
    case Format::RewardedVideo:
        return {.format = format,
                .slot = "rewarded",
                .width = 1080,
                .height = 1920,
                .vertical = true,
                .rewardName = "金币",
                .rewardAmount = 3,
                .userId = "user123",
                .extra = "media_extra"};
    case Format::FullScreenVideo: return {.format = format, .slot = "full-screen", .width = 1080, .height = 1920};
    default: return {.format = format, .slot = "interstitial", .width = 600, .height = 257};
    }
}

// Every type but Reward falls to the full-screen video.
Format videoFor(AdPlayType type) {
    return type == AdPlayType::Reward ? Format::RewardedVideo : Format::FullScreenVideo;
}

} // namespace

UnionAdSdk::UnionAdSdk(AdNetworkClient& client) : client(&client) {
    LoadAd();
}

bool UnionAdSdk::isReady(AdPlayType type) {
    return loaded.contains(videoFor(type));
}

bool UnionAdSdk::LoadAd() {
    load(Format::RewardedVideo);
    load(Format::FullScreenVideo);
    return true;
}

void UnionAdSdk::PreLoadAd(AdPlayType type) {
    if (!isReady(type))
        load(videoFor(type));
}

void UnionAdSdk::load(Format format) {
    // A newly loaded ad replaces one of the same format that was not shown yet.
    AdNetworkClient::load(requestFor(format),
                          [this](AdNetworkClient::Ad ad) { loaded.insert_or_assign(ad.format, ad); });
}

void UnionAdSdk::showLoaded(Format format) {
    // Taking the entry out before showing means an ad is shown once at most, and its format is not
    // ready again until another load has arrived.
    if (const auto entry = loaded.extract(format))
        client->show(entry.mapped(), [this, format](Event event) { onEvent(format, event); });
}

void UnionAdSdk::show(AdPlayType type) {
    if (type != AdPlayType::None)
        showLoaded(type == AdPlayType::Banner ? Format::NativeBanner : videoFor(type));
}

void UnionAdSdk::onEvent(Format format, Event event) {
    switch (event) {
    case Event::Clicked: report(AdResultType::click); break;
    case Event::RewardVerified: isRewardVerified = true; break;
    case Event::Skipped:
    case Event::VideoError:
        // For a rewarded video neither event is reported here; its caller hears from the Closed
        // event instead.
        if (format == Format::FullScreenVideo)
            report(event == Event::Skipped ? AdResultType::Skipped : AdResultType::failed);
        break;
    case Event::Closed:
        if (format == Format::NativeBanner)
            break;
        // Verification only sets the flag, and the reward is reported at closing. Such an ad gives
        // two results, reward and then close, while an unverified one gives just close. The
        // exchange clears the flag so it cannot pay for the next ad.
        if (std::exchange(isRewardVerified, false))
            report(AdResultType::reward);
        report(AdResultType::close);
        load(format);
        break;
    }
}

} // namespace tess
